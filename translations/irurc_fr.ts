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
    <name>irurc::ListModel</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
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
        <source>Reason</source>
        <translation>Motif</translation>
    </message>
</context>
<context>
    <name>irurc::ListWindow</name>
    <message>
        <source>&amp;IR to URC</source>
        <translation>&amp;IR vers URC</translation>
    </message>
    <message>
        <source>&amp;URC to IR</source>
        <translation>&amp;URC vers IR</translation>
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
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>IR vers URC</translation>
    </message>
    <message>
        <source>URC to IR</source>
        <translation>URC vers IR</translation>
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
</context>
<context>
    <name>irurc::TForm1</name>
    <message>
        <source>Show table</source>
        <translation>Afficher la table</translation>
    </message>
    <message>
        <source>Open table…</source>
        <translation>Ouvrir une table…</translation>
    </message>
    <message>
        <source>Convert a list</source>
        <translation>Convertir une liste</translation>
    </message>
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
        <source>Convert, in any field; on a button, press it</source>
        <translation>Convertir, dans tout champ&#xa0;; sur un bouton, l’actionner</translation>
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
        <source>Rows and columns by URC code</source>
        <translation>Lignes et colonnes par code URC</translation>
    </message>
    <message>
        <source>Edit the current cell; typing a code starts the edit too</source>
        <translation>Modifier la cellule courante&#xa0;; saisir un code commence aussi la modification</translation>
    </message>
    <message>
        <source>Take the edit; on a cell not being edited, put its code into the converter</source>
        <translation>Valider la modification&#xa0;; sur une cellule non modifiée, en placer le code dans le convertisseur</translation>
    </message>
    <message>
        <source>Take the edit back; else close the window</source>
        <translation>Annuler la modification&#xa0;; sinon fermer la fenêtre</translation>
    </message>
    <message>
        <source>Clear the selected cells</source>
        <translation>Vider les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Select the whole grid</source>
        <translation>Sélectionner toute la grille</translation>
    </message>
    <message>
        <source>Copy the selected cells</source>
        <translation>Copier les cellules sélectionnées</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>New table</source>
        <translation>Nouvelle table</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Enregistrer sous…</translation>
    </message>
    <message>
        <source>On to the findings</source>
        <translation>Passer aux constats</translation>
    </message>
    <message>
        <source>Back to the switch above the grid</source>
        <translation>Revenir à l’interrupteur au-dessus de la grille</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Fermer la fenêtre</translation>
    </message>
    <message>
        <source>The list window</source>
        <translation>La fenêtre de la liste</translation>
    </message>
    <message>
        <source>IR to URC</source>
        <translation>IR vers URC</translation>
    </message>
    <message>
        <source>URC to IR</source>
        <translation>URC vers IR</translation>
    </message>
    <message>
        <source>IR codes in hex</source>
        <translation>Codes IR en hexa</translation>
    </message>
    <message>
        <source>Select every row</source>
        <translation>Sélectionner toutes les lignes</translation>
    </message>
    <message>
        <source>Copy the selected rows, tab-separated, with a header row</source>
        <translation>Copier les lignes sélectionnées, séparées par des tabulations, avec une ligne d’en-tête</translation>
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
