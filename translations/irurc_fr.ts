<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ApplicationHost</name>
    <message>
        <source>Code tables (*.dat);;All files (*)</source>
        <translation>Tables de codes (*.dat);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Save over it</source>
        <translation>Écraser</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>Open table</source>
        <translation>Ouvrir une table</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>Enregistrer la table sous</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Enregistrer la liste sous</translation>
    </message>
    <message>
        <source>Open codes</source>
        <translation>Ouvrir des codes</translation>
    </message>
    <message>
        <source>Codes files (*.conf *.lircd *.ir *.txt *.csv);;All files (*)</source>
        <translation>Fichiers de codes (*.conf *.lircd *.ir *.txt *.csv);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx)</source>
        <translation>Feuilles de calcul (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>Fichiers CSV (*.csv)</translation>
    </message>
</context>
<context>
    <name>CodeWords</name>
    <message>
        <source>too long for a code pair (%1 bytes)</source>
        <translation>trop longue pour une paire de codes (%1 octets)</translation>
    </message>
    <message>
        <source>empty line</source>
        <translation>ligne vide</translation>
    </message>
    <message>
        <source>no &apos;&gt;&apos; between the URC and the IR code</source>
        <translation>pas de &apos;&gt;&apos; entre le code URC et le code IR</translation>
    </message>
    <message>
        <source>more than one &apos;&gt;&apos;</source>
        <translation>plus d’un &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>absent</translation>
    </message>
    <message>
        <source>only blanks</source>
        <translation>rien que des espaces</translation>
    </message>
    <message>
        <source>a blank after the number</source>
        <translation>un espace après le nombre</translation>
    </message>
    <message>
        <source>a tab (only blanks may come first)</source>
        <translation>une tabulation (seuls des espaces peuvent précéder)</translation>
    </message>
    <message>
        <source>beyond 32 bits</source>
        <translation>au-delà de 32 bits</translation>
    </message>
    <message>
        <source>beyond the 32-bit range</source>
        <translation>hors de la plage de 32 bits</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 n’est pas un nombre</translation>
    </message>
    <message>
        <source>URC code: %1</source>
        <translation>code URC&#xa0;: %1</translation>
    </message>
    <message>
        <source>IR code: %1</source>
        <translation>code IR&#xa0;: %1</translation>
    </message>
    <message>
        <source>skipped, %1: %2</source>
        <translation>Écartée, %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>ignored, the table is full after 256 pairs: %1</source>
        <translation>Ignorée, la table est pleine après 256 paires&#xa0;: %1</translation>
    </message>
    <message>
        <source>no &apos;&gt;&apos;: read as URC %1 &gt; IR %2: %3</source>
        <translation>Pas de &apos;&gt;&apos;&#xa0;: lue comme URC %1 &gt; IR %2&#xa0;: %3</translation>
    </message>
    <message>
        <source>IR code %1 is outside 0-255, no field can ask for it</source>
        <translation>Le code IR %1 est hors de 0-255, aucun champ ne peut le demander</translation>
    </message>
    <message>
        <source>URC code %1 is outside 0-255, no field can ask for it</source>
        <translation>Le code URC %1 est hors de 0-255, aucun champ ne peut le demander</translation>
    </message>
    <message>
        <source>ignored, text after a Ctrl-Z (end of data)</source>
        <translation>Ignoré, texte après un Ctrl-Z (fin des données)</translation>
    </message>
    <message>
        <source>IR code %1 is on lines %2; line %3 wins (URC %4)</source>
        <translation>Le code IR %1 figure aux lignes %2&#xa0;; la ligne %3 l’emporte (URC %4)</translation>
    </message>
    <message>
        <source>URC code %1 is on lines %2; line %3 wins (IR %4)</source>
        <translation>Le code URC %1 figure aux lignes %2&#xa0;; la ligne %3 l’emporte (IR %4)</translation>
    </message>
    <message>
        <source>IR codes without a pair: %1</source>
        <translation>Codes IR sans paire&#xa0;: %1</translation>
    </message>
    <message>
        <source>URC codes without a pair: %1</source>
        <translation>Codes URC sans paire&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5; line ends: %6</source>
        <translation>%1, %2, %3, %4, %5&#xa0;; fins de ligne&#xa0;: %6</translation>
    </message>
    <message numerus="yes">
        <source>%1 pair(s) loaded</source>
        <translation>
            <numerusform>%1 paire chargée</numerusform>
            <numerusform>%1 paires chargées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s) skipped</source>
        <translation>
            <numerusform>%1 ligne écartée</numerusform>
            <numerusform>%1 lignes écartées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ignored</source>
        <translation>
            <numerusform>%1 ignorée</numerusform>
            <numerusform>%1 ignorées</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 duplicate code(s)</source>
        <translation>
            <numerusform>%1 code en double</numerusform>
            <numerusform>%1 codes en double</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 IR and %2 URC code(s) without a pair</source>
        <translation>
            <numerusform>%1 code IR et %2 code URC sans paire</numerusform>
            <numerusform>%1 codes IR et %2 codes URC sans paire</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>is not a hex code (one or two hex digits)</source>
        <translation>n’est pas un code hexadécimal (un ou deux chiffres hexadécimaux)</translation>
    </message>
    <message>
        <source>is outside 0-255</source>
        <translation>est hors de 0-255</translation>
    </message>
    <message>
        <source>is a hex code, not a decimal one</source>
        <translation>est un code hexadécimal, pas un code décimal</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>n’est pas un nombre</translation>
    </message>
    <message>
        <source>has no pair</source>
        <translation>n’a pas de paire</translation>
    </message>
    <message>
        <source>is paired with URC code %1, outside 0-255</source>
        <translation>est associé au code URC %1, hors de 0-255</translation>
    </message>
    <message>
        <source>is paired with IR code %1, outside 0-255</source>
        <translation>est associé au code IR %1, hors de 0-255</translation>
    </message>
    <message>
        <source>has no code in the codes&apos; column</source>
        <translation>n’a pas de code dans la colonne des codes</translation>
    </message>
    <message numerus="yes">
        <source>%n gap(s)</source>
        <translation>
            <numerusform>%n trou</numerusform>
            <numerusform>%n trous</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n doublon</numerusform>
            <numerusform>%n doublons</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other finding(s)</source>
        <translation>
            <numerusform>%n autre constat</numerusform>
            <numerusform>%n autres constats</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, device %2, subdevice %3</source>
        <translation>%1, appareil %2, sous-appareil %3</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1, appareil %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts a device&apos;s IR codes to the codes a universal remote expects, and back.</source>
        <translation>Convertit les codes IR d&apos;un appareil en codes attendus par une télécommande universelle, et inversement.</translation>
    </message>
    <message>
        <source>The code table to use (default: _urc.dat beside the program).</source>
        <translation>La table de codes à utiliser (par défaut&#xa0;: _urc.dat à côté du programme).</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the value of --file, in the help</comment>
        <translation>FICHIER</translation>
    </message>
    <message>
        <source>The code table to use, as --file.</source>
        <translation>La table de codes à utiliser, comme --file.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <comment>the file on the command line, in the help</comment>
        <translation>[FICHIER]</translation>
    </message>
    <message>
        <source>Name one code table at most.</source>
        <translation>Indiquez une table de codes au plus.</translation>
    </message>
    <message>
        <source>The code table&apos;s name is empty.</source>
        <translation>Le nom de la table de codes est vide.</translation>
    </message>
    <message>
        <source>A file of codes (lircd.conf, an IR signal file, Pronto hex, 32-bit words, a CSV) to decode in the list window.</source>
        <translation>Un fichier de codes (lircd.conf, un fichier de signaux IR, Pronto hexa, mots de 32 bits, un CSV) à décoder dans la fenêtre de liste.</translation>
    </message>
    <message>
        <source>CODES</source>
        <comment>the value of --list, in the help</comment>
        <translation>CODES</translation>
    </message>
    <message>
        <source>Name one codes file at most.</source>
        <translation>Indiquez au plus un fichier de codes.</translation>
    </message>
    <message>
        <source>The codes file&apos;s name is empty.</source>
        <translation>Le nom du fichier de codes est vide.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Affiche l&apos;aide sur les options de la ligne de commande.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Affiche l&apos;aide, options propres à Qt comprises.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Affiche la version.</translation>
    </message>
</context>
<context>
    <name>SaveWords</name>
    <message>
        <source>The folder %1 cannot be written to: %2</source>
        <translation>Impossible d’écrire dans le dossier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>New table</source>
        <translation>Nouvelle table</translation>
    </message>
    <message numerus="yes">
        <source>Line(s) %1 removed: they decided nothing</source>
        <translation>
            <numerusform>Ligne %1 supprimée&#xa0;: elle ne fixait rien</numerusform>
            <numerusform>Lignes %1 supprimées&#xa0;: elles ne fixaient rien</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the edits to %1?</source>
        <translation>Enregistrer les modifications de %1&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is marked read-only. Save over it all the same?</source>
        <translation>%1 est en lecture seule. L’écraser quand même&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is no longer the file the table was read from. Save over what stands there now?</source>
        <translation>%1 n’est plus le fichier d’où la table a été lue. Écraser ce qui s’y trouve maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 n’a pas été enregistré</translation>
    </message>
    <message>
        <source>
The edits are kept, unsaved; the file is as it was.</source>
        <translation>
Les modifications sont conservées, non enregistrées&#xa0;; le fichier est inchangé.</translation>
    </message>
    <message>
        <source>
The edits are kept, unsaved. The file could not be put back as it was: its old contents are kept in %1.</source>
        <translation>
Les modifications sont conservées, non enregistrées. Le fichier n’a pas pu être remis dans son état d’avant&#xa0;: son ancien contenu est conservé dans %1.</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 enregistré</translation>
    </message>
    <message>
        <source>Not Found File %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 holds no pair; the converter keeps the table it has</source>
        <translation>%1 ne contient aucune paire&#xa0;; le convertisseur garde sa table</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of its %n pair(s) come from lines without &apos;&gt;&apos;, as a list of codes would. Use it as the table?</source>
        <translation>
            <numerusform>%1&#xa0;: %2 de sa %n paire vient d&apos;une ligne sans &apos;&gt;&apos;, comme dans une liste de codes. L&apos;utiliser comme table&#xa0;?</numerusform>
            <numerusform>%1&#xa0;: %2 de ses %n paires viennent de lignes sans &apos;&gt;&apos;, comme dans une liste de codes. L&apos;utiliser comme table&#xa0;?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pair(s), %2 lines that are no pair. Use it as the table?</source>
        <translation>
            <numerusform>%1&#xa0;: %n paire, %2 lignes qui ne sont pas des paires. L’utiliser comme table&#xa0;?</numerusform>
            <numerusform>%1&#xa0;: %n paires, %2 lignes qui ne sont pas des paires. L’utiliser comme table&#xa0;?</numerusform>
        </translation>
    </message>
    <message>
        <source>The old table was kept in %1; either way, that file is then removed.</source>
        <translation>L’ancienne table a été conservée dans %1&#xa0;; dans les deux cas, ce fichier est ensuite supprimé.</translation>
    </message>
    <message>
        <source>Put the old table back</source>
        <translation>Remettre l’ancienne table</translation>
    </message>
    <message>
        <source>Keep the table as it is</source>
        <translation>Garder la table telle qu’elle est</translation>
    </message>
    <message>
        <source>The old table could not be put back into %1</source>
        <translation>L’ancienne table n’a pas pu être remise dans %1</translation>
    </message>
    <message>
        <source>It stays kept in %1.</source>
        <translation>Elle reste conservée dans %1.</translation>
    </message>
    <message>
        <source>%1 changed on disk while your edits to it are unsaved. Keep your edits, or use the file as it is now?</source>
        <translation>%1 a changé sur le disque alors que vos modifications ne sont pas enregistrées. Garder vos modifications, ou utiliser le fichier tel qu’il est maintenant&#xa0;?</translation>
    </message>
    <message>
        <source>Your edits, once saved, replace the file as it is now. The file as it is now drops your edits.</source>
        <translation>Vos modifications, une fois enregistrées, remplacent le fichier tel qu’il est maintenant. Le fichier tel qu’il est maintenant abandonne vos modifications.</translation>
    </message>
    <message>
        <source>Keep my edits</source>
        <translation>Garder mes modifications</translation>
    </message>
    <message>
        <source>Use the file</source>
        <translation>Utiliser le fichier</translation>
    </message>
    <message>
        <source>%1 changed on disk; your edits are kept, unsaved, and Save writes them over it</source>
        <translation>%1 a changé sur le disque&#xa0;; vos modifications sont conservées, non enregistrées, et Enregistrer les écrit par-dessus</translation>
    </message>
    <message>
        <source>%1 no longer reads (%2); the converter keeps the table it had.</source>
        <translation>%1 n’est plus lisible (%2)&#xa0;; le convertisseur garde la table qu’il avait.</translation>
    </message>
    <message>
        <source>%1 holds no pair; the converter keeps the table it had</source>
        <translation>%1 ne contient aucune paire&#xa0;; le convertisseur garde la table qu’il avait</translation>
    </message>
    <message>
        <source>%1 read again: %2, %3</source>
        <translation>%1 relu&#xa0;: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s)</source>
        <translation>
            <numerusform>%n paire</numerusform>
            <numerusform>%n paires</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n constat</numerusform>
            <numerusform>%n constats</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>Enregistrement de %1…</translation>
    </message>
    <message>
        <source>%1 is being saved: edits wait until the save ends</source>
        <translation>%1 est en cours d’enregistrement&#xa0;: les modifications attendent la fin de l’enregistrement</translation>
    </message>
    <message>
        <source>%1 is being saved: save again once that save ends</source>
        <translation>%1 est en cours d’enregistrement&#xa0;: enregistrez à nouveau une fois cet enregistrement terminé</translation>
    </message>
    <message>
        <source>%1 is still being read: your edit is made once it is read</source>
        <translation>%1 est encore en cours de lecture&#xa0;: votre modification sera faite dès sa lecture terminée</translation>
    </message>
    <message>
        <source>%1 is as it was: part of the new table and part of the old one.</source>
        <translation>%1 est tel qu’il était&#xa0;: une partie de la nouvelle table et une partie de l’ancienne.</translation>
    </message>
    <message>
        <source>%1 now holds part of the old table only.</source>
        <translation>%1 ne contient plus qu’une partie de l’ancienne table.</translation>
    </message>
    <message>
        <source>%1 holds the old table again, but it may not be on the disk yet.</source>
        <translation>%1 contient de nouveau l’ancienne table, mais elle n’est peut-être pas encore sur le disque.</translation>
    </message>
    <message>
        <source>%1 is still being saved: the disk does not answer. Wait for the save, or quit without it?</source>
        <translation>%1 est encore en cours d’enregistrement&#xa0;: le disque ne répond pas. Attendre l’enregistrement, ou quitter sans lui&#xa0;?</translation>
    </message>
    <message>
        <source>Quit anyway, and the edits are not saved: the file keeps the table it had, or, where the save was writing into the file itself, its old table is kept beside it and offered back at the next start.</source>
        <translation>En quittant quand même, les modifications ne sont pas enregistrées&#xa0;: le fichier garde la table qu’il avait ou, là où l’enregistrement écrivait dans le fichier lui-même, son ancienne table est conservée à côté et proposée à nouveau au prochain démarrage.</translation>
    </message>
    <message>
        <source>&amp;Wait for the save</source>
        <translation>&amp;Attendre l’enregistrement</translation>
    </message>
    <message>
        <source>&amp;Quit anyway</source>
        <translation>&amp;Quitter quand même</translation>
    </message>
    <message>
        <source>%1 is being checked for a save that was cut off: edits and saves wait until that is done</source>
        <translation>%1 est en cours de vérification pour un enregistrement interrompu&#xa0;: les modifications et les enregistrements attendent que ce soit fait</translation>
    </message>
    <message>
        <source>%1 cannot be edited here: %2</source>
        <translation>%1 ne peut pas être modifié ici&#xa0;: %2</translation>
    </message>
    <message>
        <source>The table is full: each of its 256 pairs decides a code. Clear a cell before you pair another code.</source>
        <translation>La table est pleine&#xa0;: chacune de ses 256 paires fixe un code. Videz une cellule avant d&apos;associer un autre code.</translation>
    </message>
    <message>
        <source>IR %1</source>
        <translation>IR %1</translation>
    </message>
    <message>
        <source>URC %1</source>
        <translation>URC %1</translation>
    </message>
    <message>
        <source>This mends the duplicate of %1.</source>
        <translation>Cela corrige le code en double %1.</translation>
    </message>
    <message>
        <source>This mends the duplicates of %1 and %2.</source>
        <translation>Cela corrige les codes en double %1 et %2.</translation>
    </message>
    <message>
        <source>The table was full: IR %1 with URC %2 took the place of line %3 (IR %4 with URC %5, both paired again later).</source>
        <translation>Table pleine&#xa0;: IR %1 avec URC %2 remplace la ligne %3 (IR %4 avec URC %5, tous deux associés plus loin).</translation>
    </message>
    <message>
        <source>The table was full: IR %1 with URC %2 took the place of line %3, whose codes are paired again later.</source>
        <translation>Table pleine&#xa0;: IR %1 avec URC %2 remplace la ligne %3, dont les codes sont associés plus loin.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>lines read, pairs found</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) read</source>
        <translation>
            <numerusform>%n ligne lue</numerusform>
            <numerusform>%n lignes lues</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s) found</source>
        <translation>
            <numerusform>%n paire trouvée</numerusform>
            <numerusform>%n paires trouvées</numerusform>
        </translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it was done: the file holds part of the new table and part of the old one.</source>
        <translation>L’enregistrement de %1 a été interrompu avant la fin&#xa0;: le fichier contient une partie de la nouvelle table et une partie de l’ancienne.</translation>
    </message>
    <message>
        <source>Keeping the table as it is keeps that mix: %1.</source>
        <translation>Garder la table telle quelle garde ce mélange&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Putting the old table back makes it the table it was before that save: %1.</source>
        <translation>Remettre l’ancienne table la rend telle qu’avant cet enregistrement&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Putting the old table back makes it the table it was before that save.</source>
        <translation>Remettre l’ancienne table la rend telle qu’avant cet enregistrement.</translation>
    </message>
    <message>
        <source>Put the old table back?</source>
        <translation>Remettre l’ancienne table&#xa0;?</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was read: another file or a link was put at its name. Neither was written; the file that was read holds part of the new table and part of the old one, and the old table stays kept in %2.</source>
        <translation>%1 n’est plus le fichier qui a été lu&#xa0;: un autre fichier ou un lien a été mis à son nom. Aucun des deux n’a été écrit&#xa0;; le fichier lu contient une partie de la nouvelle table et une partie de l’ancienne, et l’ancienne table reste conservée dans %2.</translation>
    </message>
</context>
<context>
    <name>irurc::CodeCell</name>
    <message>
        <source>An IR code has two hex digits at most: 00 to FF</source>
        <translation>Un code IR a deux chiffres hexadécimaux au plus&#xa0;: 00 à FF</translation>
    </message>
    <message>
        <source>A URC code goes up to 255</source>
        <translation>Un code URC va jusqu&apos;à 255</translation>
    </message>
    <message>
        <source>Editing a cell without a pair</source>
        <translation>Modification d&apos;une cellule sans paire</translation>
    </message>
    <message>
        <source>Editing; it was %1</source>
        <translation>Modification&#xa0;; c&apos;était %1</translation>
    </message>
</context>
<context>
    <name>irurc::CodeFormsPane</name>
    <message>
        <source>Command in hex</source>
        <translation>Commande en hexadécimal</translation>
    </message>
    <message>
        <source>Command in decimal</source>
        <translation>Commande en décimal</translation>
    </message>
    <message>
        <source>Command bit-reversed, in hex</source>
        <translation>Commande aux bits inversés, en hexadécimal</translation>
    </message>
    <message>
        <source>Command bit-reversed, in decimal</source>
        <translation>Commande aux bits inversés, en décimal</translation>
    </message>
    <message>
        <source>Command complemented, in hex</source>
        <translation>Complément de la commande, en hexadécimal</translation>
    </message>
    <message>
        <source>Command complemented, in decimal</source>
        <translation>Complément de la commande, en décimal</translation>
    </message>
    <message>
        <source>Protocol and device</source>
        <translation>Protocole et appareil</translation>
    </message>
    <message>
        <source>32-bit word as sent</source>
        <translation>Mot de 32 bits dans l’ordre d’envoi</translation>
    </message>
    <message>
        <source>32-bit word as byte values</source>
        <translation>Mot de 32 bits en valeurs d’octets</translation>
    </message>
    <message>
        <source>32-bit word little-endian</source>
        <translation>Mot de 32 bits petit-boutiste</translation>
    </message>
    <message>
        <source>Frame as Pronto hex</source>
        <translation>Trame en Pronto hexa</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Commande :</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Appareil :</translation>
    </message>
    <message>
        <source>32-bit word:</source>
        <translation>Mot de 32 bits :</translation>
    </message>
    <message>
        <source>Pronto hex:</source>
        <translation>Pronto hexa :</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hexa</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>décimal</translation>
    </message>
    <message>
        <source>as sent</source>
        <translation>dans l’ordre d’envoi</translation>
    </message>
    <message>
        <source>as byte values</source>
        <translation>en valeurs d’octets</translation>
    </message>
    <message>
        <source>little-endian</source>
        <translation>petit-boutiste</translation>
    </message>
    <message>
        <source>Bit-reversed:</source>
        <translation>Bits inversés :</translation>
    </message>
    <message>
        <source>Complemented:</source>
        <translation>Complément :</translation>
    </message>
</context>
<context>
    <name>irurc::CodesModel</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protocole</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>Subdevice</source>
        <translation>Sous-appareil</translation>
    </message>
    <message>
        <source>IR / Hex</source>
        <translation>IR / Hexa</translation>
    </message>
    <message>
        <source>IR / Dec</source>
        <translation>IR / Déc</translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation>URC / Déc</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Raison</translation>
    </message>
    <message>
        <source>not decoded</source>
        <translation>non décodé</translation>
    </message>
    <message>
        <source>not decoded: %1</source>
        <translation>non décodé : %1</translation>
    </message>
    <message>
        <source>its command %1 is past 255, the last IR code</source>
        <translation>sa commande %1 dépasse 255, le dernier code IR</translation>
    </message>
    <message>
        <source>Read as %1; it reads other ways too</source>
        <translation>Lu comme %1 ; il se lit aussi autrement</translation>
    </message>
    <message>
        <source>Read as %1, %2; it reads other ways too</source>
        <translation>Lu comme %1, %2 ; il se lit aussi autrement</translation>
    </message>
</context>
<context>
    <name>irurc::FindingsModel</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Ligne %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>... and %1 more lines with findings</source>
        <translation>... et %1 autres lignes avec constats</translation>
    </message>
    <message>
        <source>... the file&apos;s other lines are being checked</source>
        <translation>... les autres lignes du fichier sont en cours de vérification</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Aucun constat</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Constat</translation>
    </message>
</context>
<context>
    <name>irurc::GridModel</name>
    <message>
        <source>Clear %1</source>
        <translation>Vider %1</translation>
    </message>
    <message>
        <source>Pair %1 with %2</source>
        <translation>Associer %1 à %2</translation>
    </message>
    <message>
        <source>%1: no pair</source>
        <translation>%1&#xa0;: sans paire</translation>
    </message>
    <message>
        <source>%1 pairs with %2; on more than one line of the table</source>
        <translation>%1 est associé à %2&#xa0;; sur plus d’une ligne de la table</translation>
    </message>
    <message>
        <source>%1 pairs with %2</source>
        <translation>%1 est associé à %2</translation>
    </message>
    <message>
        <source>IR code for %1</source>
        <translation>Code IR pour %1</translation>
    </message>
    <message>
        <source>URC code for %1</source>
        <translation>Code URC pour %1</translation>
    </message>
</context>
<context>
    <name>irurc::ListModel</name>
    <message>
        <source>IR / Hex</source>
        <translation>IR / Hex</translation>
    </message>
    <message>
        <source>IR / Dec</source>
        <translation>IR / Déc</translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation>URC / Déc</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
</context>
<context>
    <name>irurc::ListWindow</name>
    <message>
        <source>&amp;IR to URC</source>
        <translation>&amp;IR à URC</translation>
    </message>
    <message>
        <source>&amp;URC to IR</source>
        <translation>&amp;URC à IR</translation>
    </message>
    <message>
        <source>IR codes in &amp;hex</source>
        <translation>Codes IR en &amp;hexa</translation>
    </message>
    <message>
        <source>Read the IR codes of the list as hex codes (1F), else as decimal ones (31). A code marked as hex (0x1F, $1F, 1Fh) is read as hex either way.</source>
        <translation>Lire les codes IR de la liste en hexadécimal (1F), sinon en décimal (31). Un code marqué comme hexadécimal (0x1F, $1F, 1Fh) est lu en hexadécimal dans tous les cas.</translation>
    </message>
    <message>
        <source>Converted codes</source>
        <translation>Codes convertis</translation>
    </message>
    <message>
        <source>New table</source>
        <translation>Nouvelle table</translation>
    </message>
    <message>
        <source>List of codes converted by the table %1</source>
        <translation>Liste des codes convertis par la table %1</translation>
    </message>
    <message>
        <source>IR to URC</source>
        <translation>IR à URC</translation>
    </message>
    <message>
        <source>URC to IR</source>
        <translation>URC à IR</translation>
    </message>
    <message>
        <source>List – %1 – %2</source>
        <translation>Liste – %1 – %2</translation>
    </message>
    <message>
        <source>Reading the list: %1 rows so far…</source>
        <translation>Lecture de la liste&#xa0;: %1 lignes pour l’instant…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s): %1 converted, %2 not</source>
        <translation>
            <numerusform>%Ln ligne&#xa0;: convertie(s) %1, non convertie(s) %2</numerusform>
            <numerusform>%Ln lignes&#xa0;: converties %1, non converties %2</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Copy rows</source>
        <translation>&amp;Copier les lignes</translation>
    </message>
    <message>
        <source>Select &amp;all rows</source>
        <translation>Sélectionner &amp;tout</translation>
    </message>
    <message>
        <source>&amp;Save list as…</source>
        <translation>&amp;Enregistrer la liste sous…</translation>
    </message>
    <message>
        <source>Show code in &amp;table</source>
        <translation>Montrer le code dans la ta&amp;ble</translation>
    </message>
    <message>
        <source>Codes in c&amp;olumn</source>
        <translation>Codes dans la c&amp;olonne</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>As &amp;found by the rows</source>
        <translation>Comme &amp;trouvée par les lignes</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Colonne %1</translation>
    </message>
    <message>
        <source>&amp;Codes in this column</source>
        <translation>&amp;Codes dans cette colonne</translation>
    </message>
    <message>
        <source>The list is still being read</source>
        <translation>La liste est encore en cours de lecture</translation>
    </message>
    <message>
        <source>Save it once every row is read.</source>
        <translation>Enregistrez-la une fois chaque ligne lue.</translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 n’a pas été enregistré</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Enregistrée sous %1</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>Enregistrement de %1…</translation>
    </message>
    <message>
        <source>Pronto hex</source>
        <translation>Pronto hexa</translation>
    </message>
    <message>
        <source>lircd.conf</source>
        <translation>lircd.conf</translation>
    </message>
    <message>
        <source>IR signal file</source>
        <translation>fichier de signaux IR</translation>
    </message>
    <message>
        <source>32-bit words</source>
        <translation>mots de 32 bits</translation>
    </message>
    <message>
        <source>CSV of an IR tool</source>
        <translation>CSV d’un outil IR</translation>
    </message>
    <message>
        <source>as sent</source>
        <translation>dans l’ordre d’envoi</translation>
    </message>
    <message>
        <source>as byte values</source>
        <translation>en valeurs d’octets</translation>
    </message>
    <message>
        <source>little-endian</source>
        <translation>petit-boutiste</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>Affic&amp;her :</translation>
    </message>
    <message>
        <source>32-bit &amp;words</source>
        <translation>&amp;Mots de 32 bits</translation>
    </message>
    <message>
        <source>As &amp;sent</source>
        <translation>Dans l’ordre d’&amp;envoi</translation>
    </message>
    <message>
        <source>As &amp;byte values</source>
        <translation>En valeurs d’&amp;octets</translation>
    </message>
    <message>
        <source>&amp;Little-endian</source>
        <translation>&amp;Petit-boutiste</translation>
    </message>
    <message>
        <source>The codes of a file are IR codes</source>
        <translation>Les codes d’un fichier sont des codes IR</translation>
    </message>
    <message>
        <source>They are converted from IR to URC only; paste a list of URC codes to convert them back.</source>
        <translation>Ils ne se convertissent que d’IR en URC ; collez une liste de codes URC pour convertir en sens inverse.</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Le texte collé</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n’a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>%1 holds no codes of a kind read here</source>
        <translation>%1 ne contient aucun code d’un type lu ici</translation>
    </message>
    <message>
        <source>Kinds tried: %1.</source>
        <translation>Types essayés : %1.</translation>
    </message>
    <message>
        <source>Reading the codes: %1 so far…</source>
        <translation>Lecture des codes : %1 jusqu’ici…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln code(s): %1 converted, %2 not</source>
        <translation>
            <numerusform>%Ln code : %1 converti, %2 non</numerusform>
            <numerusform>%Ln codes : %1 convertis, %2 non</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln code(s) of %1 shown: %2 converted, %3 not</source>
        <translation>
            <numerusform>%Ln code sur %1 affiché : %2 converti, %3 non</numerusform>
            <numerusform>%Ln codes sur %1 affichés : %2 convertis, %3 non</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n remote(s)</source>
        <translation>
            <numerusform>%n télécommande</numerusform>
            <numerusform>%n télécommandes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n appareil</numerusform>
            <numerusform>%n appareils</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1 ; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>Every code</source>
        <translation>Tous les codes</translation>
    </message>
    <message>
        <source>Remote %1</source>
        <translation>Télécommande %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Appareil : %1</translation>
    </message>
    <message>
        <source>Read as %1</source>
        <translation>Lire comme %1</translation>
    </message>
    <message>
        <source>Read as %1, %2</source>
        <translation>Lire comme %1, %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>&amp;Mend the code</source>
        <translation>Corriger le co&amp;de</translation>
    </message>
    <message>
        <source>This build of irurc saves lists as CSV only: choose a name ending in .csv.</source>
        <translation>Cette version d’irurc n’enregistre les listes qu’en CSV&#xa0;: choisissez un nom finissant par .csv.</translation>
    </message>
    <message>
        <source>Show the codes of</source>
        <translation>Afficher les codes de</translation>
    </message>
</context>
<context>
    <name>irurc::MessageBar</name>
    <message>
        <source>Warning: %1</source>
        <translation>Avertissement&#xa0;: %1</translation>
    </message>
    <message>
        <source>Information: %1</source>
        <translation>Information&#xa0;: %1</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Aucun message</translation>
    </message>
    <message>
        <source>No command offered</source>
        <translation>Aucune commande proposée</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>irurc::TForm1</name>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Touches</translation>
    </message>
    <message>
        <source>&amp;About irurc</source>
        <translation>À &amp;propos d’irurc</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Table&#xa0;: %1</translation>
    </message>
    <message>
        <source>A new table, not saved to a file yet</source>
        <translation>Une nouvelle table, pas encore enregistrée dans un fichier</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 ou %2</translation>
    </message>
    <message>
        <source>Press the button that has the focus</source>
        <translation>Actionner le bouton qui a le focus</translation>
    </message>
    <message>
        <source>Step the code in a decimal field by one</source>
        <translation>Augmenter ou diminuer de un le code d’un champ décimal</translation>
    </message>
    <message>
        <source>The next control, or the one before</source>
        <translation>Le contrôle suivant, ou le précédent</translation>
    </message>
    <message>
        <source>The table window</source>
        <translation>La fenêtre de la table</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Touches fléchées</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Passer d’une cellule à l’autre</translation>
    </message>
    <message>
        <source>The list window</source>
        <translation>La fenêtre de la liste</translation>
    </message>
    <message>
        <source>IR to URC</source>
        <translation>IR à URC</translation>
    </message>
    <message>
        <source>URC to IR</source>
        <translation>URC à IR</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>The converter</source>
        <translation>Le convertisseur</translation>
    </message>
    <message>
        <source>Its commands work in the other windows too.</source>
        <translation>Ses commandes fonctionnent aussi dans les autres fenêtres.</translation>
    </message>
    <message>
        <source>About irurc</source>
        <translation>À propos d’irurc</translation>
    </message>
    <message>
        <source>irurc %1</source>
        <translation>irurc %1</translation>
    </message>
    <message>
        <source>Converts IR codes into universal-remote (URC) codes and back, through a table of code pairs.</source>
        <translation>Convertit des codes IR en codes de télécommande universelle (URC), et inversement, grâce à une table de paires de codes.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the irurc developers</source>
        <translation>Copyright (c) 2026 les développeurs d’irurc</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Logiciel libre sous licence MIT.</translation>
    </message>
    <message>
        <source>IR to URC and vice versa. 00-FF / 000-255. v101</source>
        <translation>IR à URC et inversement. 00-FF / 000-255. v101</translation>
    </message>
    <message>
        <source>IR / Hex</source>
        <translation>IR / Hex</translation>
    </message>
    <message>
        <source>IR / Dec</source>
        <translation>IR / Déc</translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation>URC / Déc</translation>
    </message>
    <message>
        <source>HEX Code from Firmware</source>
        <translation>Code HEX du micrologiciel</translation>
    </message>
    <message>
        <source>DEC Code from Firmware</source>
        <translation>Code DÉC du micrologiciel</translation>
    </message>
    <message>
        <source>DEC Code For Universal Remote Control</source>
        <translation>Code DÉC pour la télécommande universelle</translation>
    </message>
    <message>
        <source>Convert -&gt;</source>
        <translation>Convertir -&gt;</translation>
    </message>
    <message>
        <source>Hex [Dec]</source>
        <translation>Hex [Déc]</translation>
    </message>
    <message>
        <source>CLEAR  IR</source>
        <translation>VIDER IR</translation>
    </message>
    <message>
        <source>CLEAR URC</source>
        <translation>VIDER URC</translation>
    </message>
    <message>
        <source>. Convert reads this field.</source>
        <translation>. «&#xa0;Convertir&#xa0;» lit ce champ.</translation>
    </message>
    <message>
        <source>. Convert fills this field.</source>
        <translation>. «&#xa0;Convertir&#xa0;» remplit ce champ.</translation>
    </message>
    <message>
        <source>no pair</source>
        <translation>sans paire</translation>
    </message>
    <message>
        <source>&lt;- Convert</source>
        <translation>&lt;- Convertir</translation>
    </message>
    <message>
        <source>Not Found File %1</source>
        <translation>Fichier introuvable&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1 (dans&#xa0;: %2)</translation>
    </message>
    <message>
        <source>Convert as a &amp;list</source>
        <translation>Convertir en &amp;liste</translation>
    </message>
    <message>
        <source>&amp;Show table</source>
        <translation>&amp;Afficher la table</translation>
    </message>
    <message>
        <source>&amp;Open table…</source>
        <translation>&amp;Ouvrir une table…</translation>
    </message>
    <message>
        <source>&amp;Convert a list</source>
        <translation>&amp;Convertir une liste</translation>
    </message>
    <message numerus="yes">
        <source>%n lines pasted: a field takes one code; the list converts them all.</source>
        <translation>
            <numerusform>%n ligne collée&#xa0;: un champ prend un code, la liste tous.</numerusform>
            <numerusform>%n lignes collées&#xa0;: un champ prend un code, la liste tous.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert, in any field</source>
        <translation>Convertir, dans tout champ</translation>
    </message>
    <message>
        <source>A digit</source>
        <translation>Un chiffre</translation>
    </message>
    <message>
        <source>Start editing the current cell with it</source>
        <translation>Commencer avec lui à modifier la cellule courante</translation>
    </message>
    <message>
        <source>Take the edit of a cell, or take it back</source>
        <translation>Valider ou annuler la modification d’une cellule</translation>
    </message>
    <message>
        <source>In every window</source>
        <translation>Dans chaque fenêtre</translation>
    </message>
    <message>
        <source>Select every cell or row of a grid or list</source>
        <translation>Sélectionner toutes les cellules d’une grille ou toutes les lignes d’une liste</translation>
    </message>
    <message>
        <source>Open co&amp;des…</source>
        <translation>Ouv&amp;rir un fichier de codes…</translation>
    </message>
    <message>
        <source>The pasted frame gives no code: %1</source>
        <translation>La trame collée ne donne aucun code : %1</translation>
    </message>
    <message>
        <source>%1: command %2 is past 255, the last IR code</source>
        <translation>%1 : la commande %2 dépasse 255, le dernier code IR</translation>
    </message>
    <message>
        <source>%1: command %2</source>
        <translation>%1 : commande %2</translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the table&apos;s name, what its findings come to</comment>
        <translation>%1 — %2</translation>
    </message>
</context>
<context>
    <name>irurc::TUpDown</name>
    <message>
        <source>%1 up</source>
        <translation>%1 plus</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 moins</translation>
    </message>
    <message>
        <source>Adds one to %1</source>
        <translation>Ajoute un à %1</translation>
    </message>
    <message>
        <source>Takes one from %1</source>
        <translation>Retire un de %1</translation>
    </message>
</context>
<context>
    <name>irurc::TableWindow</name>
    <message>
        <source>C&amp;lear cells</source>
        <translation>&amp;Vider les cellules</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Go to code…</source>
        <translation>Aller au c&amp;ode…</translation>
    </message>
    <message>
        <source>&amp;Go to URC code:</source>
        <translation>&amp;Aller au code URC&#xa0;:</translation>
    </message>
    <message>
        <source>&amp;Go to IR code (hex):</source>
        <translation>&amp;Aller au code IR (hexa)&#xa0;:</translation>
    </message>
    <message>
        <source>A URC code, 0 to 255; Enter makes its cell current</source>
        <translation>Un code URC, de 0 à 255&#xa0;; Entrée rend sa cellule courante</translation>
    </message>
    <message>
        <source>An IR code in hex, 00 to FF; Enter makes its cell current</source>
        <translation>Un code IR en hexadécimal, de 00 à FF&#xa0;; Entrée rend sa cellule courante</translation>
    </message>
    <message numerus="yes">
        <source>Remove line(s) %1, which decide nothing</source>
        <translation>
            <numerusform>Supprimer la ligne %1, qui ne fixe rien</numerusform>
            <numerusform>Supprimer les lignes %1, qui ne fixent rien</numerusform>
        </translation>
    </message>
    <message>
        <source>Mend %1</source>
        <translation>Corriger %1</translation>
    </message>
    <message>
        <source>Rows and columns by &amp;URC code</source>
        <translation>Lignes et colonnes par code &amp;URC</translation>
    </message>
    <message>
        <source>Code table</source>
        <translation>Table des codes</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Constats</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>&amp;New table</source>
        <translation>&amp;Nouvelle table</translation>
    </message>
    <message>
        <source>&amp;Open table…</source>
        <translation>&amp;Ouvrir une table…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Enregistrer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Code table window: %1, edited</source>
        <translation>Fenêtre de la table des codes : %1, modifiée</translation>
    </message>
    <message>
        <source>Code table window: %1</source>
        <translation>Fenêtre de la table des codes : %1</translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cell(s)</source>
        <translation>
            <numerusform>Vider %n cellule</numerusform>
            <numerusform>Vider %n cellules</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s) loaded; the file&apos;s other lines are being checked</source>
        <translation>
            <numerusform>%n paire chargée&#xa0;; les autres lignes du fichier sont en cours de vérification</numerusform>
            <numerusform>%n paires chargées&#xa0;; les autres lignes du fichier sont en cours de vérification</numerusform>
        </translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Enregistrer &amp;sous…</translation>
    </message>
    <message>
        <source>&amp;Edit cell</source>
        <translation>&amp;Modifier la cellule</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>Co&amp;nvertir</translation>
    </message>
    <message>
        <source>Remove the lines that decide nothing</source>
        <translation>Supprimer les lignes qui ne fixent rien</translation>
    </message>
    <message>
        <source>Back to the grid</source>
        <translation>Revenir à la grille</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Vider</translation>
    </message>
    <message>
        <source>&amp;Show its cells</source>
        <translation>&amp;Afficher ses cellules</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>a cell, in its menu</comment>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Pair IR %1 with URC %2</source>
        <translation>A&amp;ssocier IR %1 à URC %2</translation>
    </message>
    <message>
        <source>Pair IR %1 with URC %2</source>
        <translation>Associer IR %1 à URC %2</translation>
    </message>
    <message>
        <source>IR %1 paired with URC %2 on a new line at the end of the file</source>
        <translation>IR %1 associé à URC %2 sur une nouvelle ligne en fin de fichier</translation>
    </message>
    <message>
        <source>This finding has no mend of its own: Enter shows its cells, to edit in the grid</source>
        <translation>Ce constat n’a pas de correction propre : Entrée montre ses cellules, à modifier dans la grille</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation>&amp;Annuler&#xa0;: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>the step redone</comment>
        <translation>&amp;Rétablir : %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>irurc: %1
Try &apos;irurc --help&apos;.
</source>
        <translation>irurc&#xa0;: %1
Saisissez «&#xa0;irurc --help&#xa0;» pour plus d’informations.
</translation>
    </message>
</context>
</TS>
