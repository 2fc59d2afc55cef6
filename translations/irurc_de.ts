<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ApplicationHost</name>
    <message>
        <source>Code tables (*.dat);;All files (*)</source>
        <translation>Codetabellen (*.dat);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Save over it</source>
        <translation>Überschreiben</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>Open table</source>
        <translation>Tabelle öffnen</translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation>Tabelle speichern unter</translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation>Liste speichern unter</translation>
    </message>
    <message>
        <source>Open codes</source>
        <translation>Codes öffnen</translation>
    </message>
    <message>
        <source>Codes files (*.conf *.lircd *.ir *.txt *.csv);;All files (*)</source>
        <translation>Codedateien (*.conf *.lircd *.ir *.txt *.csv);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx)</source>
        <translation>Tabellenkalkulation (*.xlsx)</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
</context>
<context>
    <name>CodeWords</name>
    <message>
        <source>too long for a code pair (%1 bytes)</source>
        <translation>zu lang für ein Codepaar (%1 Bytes)</translation>
    </message>
    <message>
        <source>empty line</source>
        <translation>leere Zeile</translation>
    </message>
    <message>
        <source>no &apos;&gt;&apos; between the URC and the IR code</source>
        <translation>kein &apos;&gt;&apos; zwischen URC- und IR-Code</translation>
    </message>
    <message>
        <source>more than one &apos;&gt;&apos;</source>
        <translation>mehr als ein &apos;&gt;&apos;</translation>
    </message>
    <message>
        <source>missing</source>
        <translation>fehlt</translation>
    </message>
    <message>
        <source>only blanks</source>
        <translation>nur Leerzeichen</translation>
    </message>
    <message>
        <source>a blank after the number</source>
        <translation>ein Leerzeichen nach der Zahl</translation>
    </message>
    <message>
        <source>a tab (only blanks may come first)</source>
        <translation>ein Tabulator (davor dürfen nur Leerzeichen stehen)</translation>
    </message>
    <message>
        <source>beyond 32 bits</source>
        <translation>mehr als 32 Bit</translation>
    </message>
    <message>
        <source>beyond the 32-bit range</source>
        <translation>außerhalb des 32-Bit-Bereichs</translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation>%1 ist keine Zahl</translation>
    </message>
    <message>
        <source>URC code: %1</source>
        <translation>URC-Code: %1</translation>
    </message>
    <message>
        <source>IR code: %1</source>
        <translation>IR-Code: %1</translation>
    </message>
    <message>
        <source>skipped, %1: %2</source>
        <translation>übersprungen, %1: %2</translation>
    </message>
    <message>
        <source>ignored, the table is full after 256 pairs: %1</source>
        <translation>ignoriert, die Tabelle ist nach 256 Paaren voll: %1</translation>
    </message>
    <message>
        <source>no &apos;&gt;&apos;: read as URC %1 &gt; IR %2: %3</source>
        <translation>kein &apos;&gt;&apos;: gelesen als URC %1 &gt; IR %2: %3</translation>
    </message>
    <message>
        <source>IR code %1 is outside 0-255, no field can ask for it</source>
        <translation>IR-Code %1 liegt außerhalb von 0-255, kein Feld kann ihn abfragen</translation>
    </message>
    <message>
        <source>URC code %1 is outside 0-255, no field can ask for it</source>
        <translation>URC-Code %1 liegt außerhalb von 0-255, kein Feld kann ihn abfragen</translation>
    </message>
    <message>
        <source>ignored, text after a Ctrl-Z (end of data)</source>
        <translation>ignoriert, Text nach einem Strg-Z (Ende der Daten)</translation>
    </message>
    <message>
        <source>IR code %1 is on lines %2; line %3 wins (URC %4)</source>
        <translation>IR-Code %1 steht in den Zeilen %2; Zeile %3 gilt (URC %4)</translation>
    </message>
    <message>
        <source>URC code %1 is on lines %2; line %3 wins (IR %4)</source>
        <translation>URC-Code %1 steht in den Zeilen %2; Zeile %3 gilt (IR %4)</translation>
    </message>
    <message>
        <source>IR codes without a pair: %1</source>
        <translation>IR-Codes ohne Paar: %1</translation>
    </message>
    <message>
        <source>URC codes without a pair: %1</source>
        <translation>URC-Codes ohne Paar: %1</translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5; line ends: %6</source>
        <translation>%1, %2, %3, %4, %5; Zeilenenden: %6</translation>
    </message>
    <message numerus="yes">
        <source>%1 pair(s) loaded</source>
        <translation>
            <numerusform>%1 Paar geladen</numerusform>
            <numerusform>%1 Paare geladen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s) skipped</source>
        <translation>
            <numerusform>%1 Zeile übersprungen</numerusform>
            <numerusform>%1 Zeilen übersprungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ignored</source>
        <translation>
            <numerusform>%1 ignoriert</numerusform>
            <numerusform>%1 ignoriert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 duplicate code(s)</source>
        <translation>
            <numerusform>%1 doppelter Code</numerusform>
            <numerusform>%1 doppelte Codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 IR and %2 URC code(s) without a pair</source>
        <translation>
            <numerusform>%1 IR- und %2 URC-Code ohne Paar</numerusform>
            <numerusform>%1 IR- und %2 URC-Codes ohne Paar</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>is not a hex code (one or two hex digits)</source>
        <translation>ist kein Hex-Code (eine oder zwei Hex-Ziffern)</translation>
    </message>
    <message>
        <source>is outside 0-255</source>
        <translation>liegt außerhalb von 0-255</translation>
    </message>
    <message>
        <source>is a hex code, not a decimal one</source>
        <translation>ist ein Hex-Code, kein Dezimalcode</translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation>ist keine Zahl</translation>
    </message>
    <message>
        <source>has no pair</source>
        <translation>hat kein Paar</translation>
    </message>
    <message>
        <source>is paired with URC code %1, outside 0-255</source>
        <translation>ist URC-Code %1 zugeordnet, außerhalb von 0-255</translation>
    </message>
    <message>
        <source>is paired with IR code %1, outside 0-255</source>
        <translation>ist IR-Code %1 zugeordnet, außerhalb von 0-255</translation>
    </message>
    <message>
        <source>has no code in the codes&apos; column</source>
        <translation>hat keinen Code in der Spalte der Codes</translation>
    </message>
    <message numerus="yes">
        <source>%n gap(s)</source>
        <translation>
            <numerusform>%n Lücke</numerusform>
            <numerusform>%n Lücken</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n Duplikat</numerusform>
            <numerusform>%n Duplikate</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other finding(s)</source>
        <translation>
            <numerusform>%n weiterer Befund</numerusform>
            <numerusform>%n weitere Befunde</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, device %2, subdevice %3</source>
        <translation>%1, Gerät %2, Untergerät %3</translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation>%1, Gerät %2</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts a device&apos;s IR codes to the codes a universal remote expects, and back.</source>
        <translation>Wandelt die IR-Codes eines Geräts in die Codes um, die eine Universalfernbedienung erwartet, und zurück.</translation>
    </message>
    <message>
        <source>The code table to use (default: _urc.dat beside the program).</source>
        <translation>Die zu verwendende Codetabelle (Vorgabe: _urc.dat neben dem Programm).</translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the value of --file, in the help</comment>
        <translation>DATEI</translation>
    </message>
    <message>
        <source>The code table to use, as --file.</source>
        <translation>Die zu verwendende Codetabelle, wie --file.</translation>
    </message>
    <message>
        <source>[FILE]</source>
        <comment>the file on the command line, in the help</comment>
        <translation>[DATEI]</translation>
    </message>
    <message>
        <source>Name one code table at most.</source>
        <translation>Höchstens eine Codetabelle angeben.</translation>
    </message>
    <message>
        <source>The code table&apos;s name is empty.</source>
        <translation>Der Name der Codetabelle ist leer.</translation>
    </message>
    <message>
        <source>A file of codes (lircd.conf, an IR signal file, Pronto hex, 32-bit words, a CSV) to decode in the list window.</source>
        <translation>Eine Datei mit Codes (lircd.conf, eine IR-Signaldatei, Pronto-Hex, 32-Bit-Wörter, eine CSV), die das Listenfenster dekodiert.</translation>
    </message>
    <message>
        <source>CODES</source>
        <comment>the value of --list, in the help</comment>
        <translation>CODES</translation>
    </message>
    <message>
        <source>Name one codes file at most.</source>
        <translation>Nennen Sie höchstens eine Codedatei.</translation>
    </message>
    <message>
        <source>The codes file&apos;s name is empty.</source>
        <translation>Der Name der Codedatei ist leer.</translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation>Zeigt die Hilfe zu den Befehlszeilenoptionen an.</translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation>Zeigt die Hilfe einschließlich der Qt-eigenen Optionen an.</translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation>Zeigt die Version an.</translation>
    </message>
</context>
<context>
    <name>SaveWords</name>
    <message>
        <source>The folder %1 cannot be written to: %2</source>
        <translation>In den Ordner %1 kann nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>New table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message numerus="yes">
        <source>Line(s) %1 removed: they decided nothing</source>
        <translation>
            <numerusform>Zeile %1 entfernt, die nichts festlegte</numerusform>
            <numerusform>Zeilen %1 entfernt, die nichts festlegten</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the edits to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>%1 is marked read-only. Save over it all the same?</source>
        <translation>%1 ist schreibgeschützt. Trotzdem überschreiben?</translation>
    </message>
    <message>
        <source>%1 is no longer the file the table was read from. Save over what stands there now?</source>
        <translation>%1 ist nicht mehr die Datei, aus der die Tabelle gelesen wurde. Das, was jetzt dort steht, überschreiben?</translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>
The edits are kept, unsaved; the file is as it was.</source>
        <translation>
Die Änderungen bleiben erhalten, ungespeichert; die Datei ist unverändert.</translation>
    </message>
    <message>
        <source>
The edits are kept, unsaved. The file could not be put back as it was: its old contents are kept in %1.</source>
        <translation>
Die Änderungen bleiben erhalten, ungespeichert. Die Datei ließ sich nicht wieder in ihren alten Stand bringen: Ihr alter Inhalt ist in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation>%1 gespeichert</translation>
    </message>
    <message>
        <source>Not Found File %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>%1 holds no pair; the converter keeps the table it has</source>
        <translation>%1 enthält kein Paar; der Umwandler behält seine Tabelle</translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of its %n pair(s) come from lines without &apos;&gt;&apos;, as a list of codes would. Use it as the table?</source>
        <translation>
            <numerusform>%1: %2 von %n Paar stammt aus einer Zeile ohne &apos;&gt;&apos;, wie bei einer Codeliste. Als Tabelle verwenden?</numerusform>
            <numerusform>%1: %2 von %n Paaren stammen aus Zeilen ohne &apos;&gt;&apos;, wie bei einer Codeliste. Als Tabelle verwenden?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pair(s), %2 lines that are no pair. Use it as the table?</source>
        <translation>
            <numerusform>%1: %n Paar, %2 Zeilen, die kein Paar sind. Als Tabelle verwenden?</numerusform>
            <numerusform>%1: %n Paare, %2 Zeilen, die kein Paar sind. Als Tabelle verwenden?</numerusform>
        </translation>
    </message>
    <message>
        <source>The old table was kept in %1; either way, that file is then removed.</source>
        <translation>Die alte Tabelle wurde in %1 aufbewahrt; so oder so wird diese Datei danach entfernt.</translation>
    </message>
    <message>
        <source>Put the old table back</source>
        <translation>Die alte Tabelle wiederherstellen</translation>
    </message>
    <message>
        <source>Keep the table as it is</source>
        <translation>Die Tabelle so lassen, wie sie ist</translation>
    </message>
    <message>
        <source>The old table could not be put back into %1</source>
        <translation>Die alte Tabelle ließ sich nicht in %1 wiederherstellen</translation>
    </message>
    <message>
        <source>It stays kept in %1.</source>
        <translation>Sie bleibt in %1 aufbewahrt.</translation>
    </message>
    <message>
        <source>%1 changed on disk while your edits to it are unsaved. Keep your edits, or use the file as it is now?</source>
        <translation>%1 wurde auf dem Datenträger geändert, während die Änderungen daran ungespeichert sind. Die Änderungen behalten oder die Datei so verwenden, wie sie jetzt ist?</translation>
    </message>
    <message>
        <source>Your edits, once saved, replace the file as it is now. The file as it is now drops your edits.</source>
        <translation>Die Änderungen ersetzen, sobald gespeichert, die Datei, wie sie jetzt ist. Die Datei, wie sie jetzt ist, verwirft die Änderungen.</translation>
    </message>
    <message>
        <source>Keep my edits</source>
        <translation>Meine Änderungen behalten</translation>
    </message>
    <message>
        <source>Use the file</source>
        <translation>Die Datei verwenden</translation>
    </message>
    <message>
        <source>%1 changed on disk; your edits are kept, unsaved, and Save writes them over it</source>
        <translation>%1 wurde auf dem Datenträger geändert; die Änderungen bleiben ungespeichert erhalten, und Speichern schreibt sie darüber</translation>
    </message>
    <message>
        <source>%1 no longer reads (%2); the converter keeps the table it had.</source>
        <translation>%1 lässt sich nicht mehr lesen (%2); der Umwandler behält die Tabelle, die er hatte.</translation>
    </message>
    <message>
        <source>%1 holds no pair; the converter keeps the table it had</source>
        <translation>%1 enthält kein Paar; der Umwandler behält die Tabelle, die er hatte</translation>
    </message>
    <message>
        <source>%1 read again: %2, %3</source>
        <translation>%1 neu gelesen: %2, %3</translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s)</source>
        <translation>
            <numerusform>%n Paar</numerusform>
            <numerusform>%n Paare</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n Befund</numerusform>
            <numerusform>%n Befunde</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 wird gespeichert…</translation>
    </message>
    <message>
        <source>%1 is being saved: edits wait until the save ends</source>
        <translation>%1 wird gespeichert: Änderungen warten, bis das Speichern fertig ist</translation>
    </message>
    <message>
        <source>%1 is being saved: save again once that save ends</source>
        <translation>%1 wird gespeichert: speichern Sie erneut, sobald dieses Speichern fertig ist</translation>
    </message>
    <message>
        <source>%1 is still being read: your edit is made once it is read</source>
        <translation>%1 wird noch gelesen: Ihre Änderung wird vorgenommen, sobald sie gelesen ist</translation>
    </message>
    <message>
        <source>%1 is as it was: part of the new table and part of the old one.</source>
        <translation>%1 ist unverändert: ein Teil der neuen Tabelle und ein Teil der alten.</translation>
    </message>
    <message>
        <source>%1 now holds part of the old table only.</source>
        <translation>%1 enthält jetzt nur einen Teil der alten Tabelle.</translation>
    </message>
    <message>
        <source>%1 holds the old table again, but it may not be on the disk yet.</source>
        <translation>%1 enthält wieder die alte Tabelle, doch sie ist vielleicht noch nicht auf dem Datenträger.</translation>
    </message>
    <message>
        <source>%1 is still being saved: the disk does not answer. Wait for the save, or quit without it?</source>
        <translation>%1 wird noch gespeichert: Der Datenträger antwortet nicht. Auf das Speichern warten oder ohne es beenden?</translation>
    </message>
    <message>
        <source>Quit anyway, and the edits are not saved: the file keeps the table it had, or, where the save was writing into the file itself, its old table is kept beside it and offered back at the next start.</source>
        <translation>Wird trotzdem beendet, sind die Änderungen nicht gespeichert: Die Datei behält ihre bisherige Tabelle, oder, wo das Speichern in die Datei selbst schrieb, wird ihre alte Tabelle daneben aufbewahrt und beim nächsten Start zurück angeboten.</translation>
    </message>
    <message>
        <source>&amp;Wait for the save</source>
        <translation>Auf das &amp;Speichern warten</translation>
    </message>
    <message>
        <source>&amp;Quit anyway</source>
        <translation>&amp;Trotzdem beenden</translation>
    </message>
    <message>
        <source>%1 is being checked for a save that was cut off: edits and saves wait until that is done</source>
        <translation>%1 wird auf ein abgebrochenes Speichern geprüft: Änderungen und Speichern warten, bis das erledigt ist</translation>
    </message>
    <message>
        <source>%1 cannot be edited here: %2</source>
        <translation>%1 kann hier nicht bearbeitet werden: %2</translation>
    </message>
    <message>
        <source>The table is full: each of its 256 pairs decides a code. Clear a cell before you pair another code.</source>
        <translation>Die Tabelle ist voll: Jedes ihrer 256 Paare legt einen Code fest. Erst eine Zelle leeren, dann einen weiteren Code zuordnen.</translation>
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
        <translation>Damit ist der doppelte Code %1 behoben.</translation>
    </message>
    <message>
        <source>This mends the duplicates of %1 and %2.</source>
        <translation>Damit sind die doppelten Codes %1 und %2 behoben.</translation>
    </message>
    <message>
        <source>The table was full: IR %1 with URC %2 took the place of line %3 (IR %4 with URC %5, both paired again later).</source>
        <translation>Tabelle voll: IR %1 mit URC %2 steht nun in Zeile %3 (vorher IR %4 mit URC %5, beide später erneut zugeordnet).</translation>
    </message>
    <message>
        <source>The table was full: IR %1 with URC %2 took the place of line %3, whose codes are paired again later.</source>
        <translation>Tabelle voll: IR %1 mit URC %2 steht nun in Zeile %3, deren Codes später erneut zugeordnet sind.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>lines read, pairs found</comment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) read</source>
        <translation>
            <numerusform>%n Zeile gelesen</numerusform>
            <numerusform>%n Zeilen gelesen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s) found</source>
        <translation>
            <numerusform>%n Paar gefunden</numerusform>
            <numerusform>%n Paare gefunden</numerusform>
        </translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it was done: the file holds part of the new table and part of the old one.</source>
        <translation>Ein Speichern von %1 wurde abgebrochen, bevor es fertig war: Die Datei enthält einen Teil der neuen und einen Teil der alten Tabelle.</translation>
    </message>
    <message>
        <source>Keeping the table as it is keeps that mix: %1.</source>
        <translation>Die Tabelle so zu lassen, behält diese Mischung: %1.</translation>
    </message>
    <message>
        <source>Putting the old table back makes it the table it was before that save: %1.</source>
        <translation>Die alte Tabelle zurückzuholen, macht sie wieder zur Tabelle vor diesem Speichern: %1.</translation>
    </message>
    <message>
        <source>Putting the old table back makes it the table it was before that save.</source>
        <translation>Die alte Tabelle zurückzuholen, macht sie wieder zur Tabelle vor diesem Speichern.</translation>
    </message>
    <message>
        <source>Put the old table back?</source>
        <translation>Die alte Tabelle zurückholen?</translation>
    </message>
    <message>
        <source>%1 is no longer the file that was read: another file or a link was put at its name. Neither was written; the file that was read holds part of the new table and part of the old one, and the old table stays kept in %2.</source>
        <translation>%1 ist nicht mehr die Datei, die gelesen wurde: Eine andere Datei oder ein Link wurde unter ihren Namen gestellt. Keine von beiden wurde geschrieben; die gelesene Datei enthält einen Teil der neuen Tabelle und einen Teil der alten, und die alte Tabelle bleibt in %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>irurc::CodeCell</name>
    <message>
        <source>An IR code has two hex digits at most: 00 to FF</source>
        <translation>Ein IR-Code hat höchstens zwei Hex-Ziffern: 00 bis FF</translation>
    </message>
    <message>
        <source>A URC code goes up to 255</source>
        <translation>Ein URC-Code reicht bis 255</translation>
    </message>
    <message>
        <source>Editing a cell without a pair</source>
        <translation>Bearbeitung einer Zelle ohne Paar</translation>
    </message>
    <message>
        <source>Editing; it was %1</source>
        <translation>Bearbeitung; bisher %1</translation>
    </message>
</context>
<context>
    <name>irurc::CodeFormsPane</name>
    <message>
        <source>Command in hex</source>
        <translation>Befehl hexadezimal</translation>
    </message>
    <message>
        <source>Command in decimal</source>
        <translation>Befehl dezimal</translation>
    </message>
    <message>
        <source>Command bit-reversed, in hex</source>
        <translation>Befehl mit umgekehrten Bits, hexadezimal</translation>
    </message>
    <message>
        <source>Command bit-reversed, in decimal</source>
        <translation>Befehl mit umgekehrten Bits, dezimal</translation>
    </message>
    <message>
        <source>Command complemented, in hex</source>
        <translation>Befehl invertiert, hexadezimal</translation>
    </message>
    <message>
        <source>Command complemented, in decimal</source>
        <translation>Befehl invertiert, dezimal</translation>
    </message>
    <message>
        <source>Protocol and device</source>
        <translation>Protokoll und Gerät</translation>
    </message>
    <message>
        <source>32-bit word as sent</source>
        <translation>32-Bit-Wort in Senderichtung</translation>
    </message>
    <message>
        <source>32-bit word as byte values</source>
        <translation>32-Bit-Wort als Bytewerte</translation>
    </message>
    <message>
        <source>32-bit word little-endian</source>
        <translation>32-Bit-Wort Little-Endian</translation>
    </message>
    <message>
        <source>Frame as Pronto hex</source>
        <translation>Signal als Pronto-Hex</translation>
    </message>
    <message>
        <source>Command:</source>
        <translation>Befehl:</translation>
    </message>
    <message>
        <source>Device:</source>
        <translation>Gerät:</translation>
    </message>
    <message>
        <source>32-bit word:</source>
        <translation>32-Bit-Wort:</translation>
    </message>
    <message>
        <source>Pronto hex:</source>
        <translation>Pronto-Hex:</translation>
    </message>
    <message>
        <source>hex</source>
        <translation>hex</translation>
    </message>
    <message>
        <source>decimal</source>
        <translation>dezimal</translation>
    </message>
    <message>
        <source>as sent</source>
        <translation>in Senderichtung</translation>
    </message>
    <message>
        <source>as byte values</source>
        <translation>als Bytewerte</translation>
    </message>
    <message>
        <source>little-endian</source>
        <translation>Little-Endian</translation>
    </message>
    <message>
        <source>Bit-reversed:</source>
        <translation>Bits umgekehrt:</translation>
    </message>
    <message>
        <source>Complemented:</source>
        <translation>Invertiert:</translation>
    </message>
</context>
<context>
    <name>irurc::CodesModel</name>
    <message>
        <source>Name</source>
        <translation>Bezeichnung</translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation>Protokoll</translation>
    </message>
    <message>
        <source>Device</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>Subdevice</source>
        <translation>Untergerät</translation>
    </message>
    <message>
        <source>IR / Hex</source>
        <translation>IR / Hex</translation>
    </message>
    <message>
        <source>IR / Dec</source>
        <translation>IR / Dez</translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation>URC / Dez</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>not decoded</source>
        <translation>nicht dekodiert</translation>
    </message>
    <message>
        <source>not decoded: %1</source>
        <translation>nicht dekodiert: %1</translation>
    </message>
    <message>
        <source>its command %1 is past 255, the last IR code</source>
        <translation>sein Befehl %1 liegt über 255, dem letzten IR-Code</translation>
    </message>
    <message>
        <source>Read as %1; it reads other ways too</source>
        <translation>Gelesen als %1; er lässt sich auch anders lesen</translation>
    </message>
    <message>
        <source>Read as %1, %2; it reads other ways too</source>
        <translation>Gelesen als %1, %2; er lässt sich auch anders lesen</translation>
    </message>
</context>
<context>
    <name>irurc::FindingsModel</name>
    <message>
        <source>Line %1: %2</source>
        <translation>Zeile %1: %2</translation>
    </message>
    <message>
        <source>... and %1 more lines with findings</source>
        <translation>... und %1 weitere Zeilen mit Befunden</translation>
    </message>
    <message>
        <source>... the file&apos;s other lines are being checked</source>
        <translation>... die übrigen Zeilen der Datei werden geprüft</translation>
    </message>
    <message>
        <source>No findings</source>
        <translation>Keine Befunde</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Zeile</translation>
    </message>
    <message>
        <source>Finding</source>
        <translation>Befund</translation>
    </message>
</context>
<context>
    <name>irurc::GridModel</name>
    <message>
        <source>Clear %1</source>
        <translation>%1 leeren</translation>
    </message>
    <message>
        <source>Pair %1 with %2</source>
        <translation>%1 %2 zuordnen</translation>
    </message>
    <message>
        <source>%1: no pair</source>
        <translation>%1: kein Paar</translation>
    </message>
    <message>
        <source>%1 pairs with %2; on more than one line of the table</source>
        <translation>%1 ist %2 zugeordnet; auf mehr als einer Zeile der Tabelle</translation>
    </message>
    <message>
        <source>%1 pairs with %2</source>
        <translation>%1 ist %2 zugeordnet</translation>
    </message>
    <message>
        <source>IR code for %1</source>
        <translation>IR-Code für %1</translation>
    </message>
    <message>
        <source>URC code for %1</source>
        <translation>URC-Code für %1</translation>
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
        <translation>IR / Dez</translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation>URC / Dez</translation>
    </message>
    <message>
        <source>Reason</source>
        <translation>Grund</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
</context>
<context>
    <name>irurc::ListWindow</name>
    <message>
        <source>&amp;IR to URC</source>
        <translation>&amp;IR in URC</translation>
    </message>
    <message>
        <source>&amp;URC to IR</source>
        <translation>&amp;URC in IR</translation>
    </message>
    <message>
        <source>IR codes in &amp;hex</source>
        <translation>IR-Codes in &amp;Hex</translation>
    </message>
    <message>
        <source>Read the IR codes of the list as hex codes (1F), else as decimal ones (31). A code marked as hex (0x1F, $1F, 1Fh) is read as hex either way.</source>
        <translation>Die IR-Codes der Liste als Hex-Codes lesen (1F), sonst als Dezimalcodes (31). Ein als Hex gekennzeichneter Code (0x1F, $1F, 1Fh) wird in jedem Fall als Hex gelesen.</translation>
    </message>
    <message>
        <source>Converted codes</source>
        <translation>Umgewandelte Codes</translation>
    </message>
    <message>
        <source>New table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message>
        <source>List of codes converted by the table %1</source>
        <translation>Liste der mit der Tabelle %1 umgewandelten Codes</translation>
    </message>
    <message>
        <source>IR to URC</source>
        <translation>IR in URC</translation>
    </message>
    <message>
        <source>URC to IR</source>
        <translation>URC in IR</translation>
    </message>
    <message>
        <source>List – %1 – %2</source>
        <translation>Liste – %1 – %2</translation>
    </message>
    <message>
        <source>Reading the list: %1 rows so far…</source>
        <translation>Liste wird gelesen: bisher %1 Zeilen…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s): %1 converted, %2 not</source>
        <translation>
            <numerusform>%Ln Zeile: %1 umgewandelt, %2 nicht</numerusform>
            <numerusform>%Ln Zeilen: %1 umgewandelt, %2 nicht</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation>&amp;Liste</translation>
    </message>
    <message>
        <source>&amp;Copy rows</source>
        <translation>Zeilen &amp;kopieren</translation>
    </message>
    <message>
        <source>Select &amp;all rows</source>
        <translation>&amp;Alle Zeilen auswählen</translation>
    </message>
    <message>
        <source>&amp;Save list as…</source>
        <translation>Liste &amp;speichern unter…</translation>
    </message>
    <message>
        <source>Show code in &amp;table</source>
        <translation>Code in der &amp;Tabelle zeigen</translation>
    </message>
    <message>
        <source>Codes in c&amp;olumn</source>
        <translation>Codes in S&amp;palte</translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>As &amp;found by the rows</source>
        <translation>Wie in den &amp;Zeilen gefunden</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>&amp;Codes in this column</source>
        <translation>&amp;Codes in dieser Spalte</translation>
    </message>
    <message>
        <source>The list is still being read</source>
        <translation>Die Liste wird noch gelesen</translation>
    </message>
    <message>
        <source>Save it once every row is read.</source>
        <translation>Speichern geht, sobald jede Zeile gelesen ist.</translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <translation>%1 wurde nicht gespeichert</translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation>Gespeichert als %1</translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation>%1 wird gespeichert…</translation>
    </message>
    <message>
        <source>Pronto hex</source>
        <translation>Pronto-Hex</translation>
    </message>
    <message>
        <source>lircd.conf</source>
        <translation>lircd.conf</translation>
    </message>
    <message>
        <source>IR signal file</source>
        <translation>IR-Signaldatei</translation>
    </message>
    <message>
        <source>32-bit words</source>
        <translation>32-Bit-Wörter</translation>
    </message>
    <message>
        <source>CSV of an IR tool</source>
        <translation>CSV eines IR-Werkzeugs</translation>
    </message>
    <message>
        <source>as sent</source>
        <translation>in Senderichtung</translation>
    </message>
    <message>
        <source>as byte values</source>
        <translation>als Bytewerte</translation>
    </message>
    <message>
        <source>little-endian</source>
        <translation>Little-Endian</translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation>An&amp;zeigen:</translation>
    </message>
    <message>
        <source>32-bit &amp;words</source>
        <translation>32-Bit-&amp;Wörter</translation>
    </message>
    <message>
        <source>As &amp;sent</source>
        <translation>In &amp;Senderichtung</translation>
    </message>
    <message>
        <source>As &amp;byte values</source>
        <translation>Als &amp;Bytewerte</translation>
    </message>
    <message>
        <source>&amp;Little-endian</source>
        <translation>&amp;Little-Endian</translation>
    </message>
    <message>
        <source>The codes of a file are IR codes</source>
        <translation>Die Codes einer Datei sind IR-Codes</translation>
    </message>
    <message>
        <source>They are converted from IR to URC only; paste a list of URC codes to convert them back.</source>
        <translation>Sie werden nur von IR nach URC umgerechnet; fügen Sie eine Liste von URC-Codes ein, um zurückzurechnen.</translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation>Der eingefügte Text</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation>%1 konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>%1 holds no codes of a kind read here</source>
        <translation>%1 enthält keine Codes einer hier lesbaren Art</translation>
    </message>
    <message>
        <source>Kinds tried: %1.</source>
        <translation>Versuchte Arten: %1.</translation>
    </message>
    <message>
        <source>Reading the codes: %1 so far…</source>
        <translation>Codes werden gelesen: bisher %1…</translation>
    </message>
    <message numerus="yes">
        <source>%Ln code(s): %1 converted, %2 not</source>
        <translation>
            <numerusform>%Ln Code: %1 umgerechnet, %2 nicht</numerusform>
            <numerusform>%Ln Codes: %1 umgerechnet, %2 nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln code(s) of %1 shown: %2 converted, %3 not</source>
        <translation>
            <numerusform>%Ln Code von %1 angezeigt: %2 umgerechnet, %3 nicht</numerusform>
            <numerusform>%Ln Codes von %1 angezeigt: %2 umgerechnet, %3 nicht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n remote(s)</source>
        <translation>
            <numerusform>%n Fernbedienung</numerusform>
            <numerusform>%n Fernbedienungen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n Gerät</numerusform>
            <numerusform>%n Geräte</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation>%1; %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Every code</source>
        <translation>Alle Codes</translation>
    </message>
    <message>
        <source>Remote %1</source>
        <translation>Fernbedienung %1</translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation>Gerät: %1</translation>
    </message>
    <message>
        <source>Read as %1</source>
        <translation>Als %1 lesen</translation>
    </message>
    <message>
        <source>Read as %1, %2</source>
        <translation>Als %1 lesen, %2</translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>&amp;Mend the code</source>
        <translation>Code ko&amp;rrigieren</translation>
    </message>
    <message>
        <source>This build of irurc saves lists as CSV only: choose a name ending in .csv.</source>
        <translation>Diese Fassung von irurc speichert Listen nur als CSV: Wählen Sie einen Namen, der auf .csv endet.</translation>
    </message>
    <message>
        <source>Show the codes of</source>
        <translation>Codes zeigen von</translation>
    </message>
</context>
<context>
    <name>irurc::MessageBar</name>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Information: %1</source>
        <translation>Hinweis: %1</translation>
    </message>
    <message>
        <source>No message</source>
        <translation>Keine Meldung</translation>
    </message>
    <message>
        <source>No command offered</source>
        <translation>Kein Befehl angeboten</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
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
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation>&amp;Tasten</translation>
    </message>
    <message>
        <source>&amp;About irurc</source>
        <translation>&amp;Über irurc</translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation>Tabelle: %1</translation>
    </message>
    <message>
        <source>A new table, not saved to a file yet</source>
        <translation>Eine neue Tabelle, noch nicht als Datei gespeichert</translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation>%1 oder %2</translation>
    </message>
    <message>
        <source>Press the button that has the focus</source>
        <translation>Die Schaltfläche mit dem Fokus drücken</translation>
    </message>
    <message>
        <source>Step the code in a decimal field by one</source>
        <translation>Den Code in einem Dezimalfeld um eins erhöhen oder verringern</translation>
    </message>
    <message>
        <source>The next control, or the one before</source>
        <translation>Zum nächsten oder vorigen Bedienelement</translation>
    </message>
    <message>
        <source>The table window</source>
        <translation>Das Tabellenfenster</translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation>Pfeiltasten</translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation>Zwischen den Zellen wechseln</translation>
    </message>
    <message>
        <source>The list window</source>
        <translation>Das Listenfenster</translation>
    </message>
    <message>
        <source>IR to URC</source>
        <translation>IR in URC</translation>
    </message>
    <message>
        <source>URC to IR</source>
        <translation>URC in IR</translation>
    </message>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>The converter</source>
        <translation>Der Umwandler</translation>
    </message>
    <message>
        <source>Its commands work in the other windows too.</source>
        <translation>Seine Befehle wirken auch in den anderen Fenstern.</translation>
    </message>
    <message>
        <source>About irurc</source>
        <translation>Über irurc</translation>
    </message>
    <message>
        <source>irurc %1</source>
        <translation>irurc %1</translation>
    </message>
    <message>
        <source>Converts IR codes into universal-remote (URC) codes and back, through a table of code pairs.</source>
        <translation>Wandelt IR-Codes in Codes für Universalfernbedienungen (URC) um und zurück, über eine Tabelle von Codepaaren.</translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the irurc developers</source>
        <translation>Copyright (c) 2026 die Entwickler von irurc</translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation>Freie Software unter der MIT-Lizenz.</translation>
    </message>
    <message>
        <source>IR to URC and vice versa. 00-FF / 000-255. v101</source>
        <translation>IR in URC und umgekehrt. 00-FF / 000-255. v101</translation>
    </message>
    <message>
        <source>IR / Hex</source>
        <translation>IR / Hex</translation>
    </message>
    <message>
        <source>IR / Dec</source>
        <translation>IR / Dez</translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation>URC / Dez</translation>
    </message>
    <message>
        <source>HEX Code from Firmware</source>
        <translation>HEX-Code aus der Firmware</translation>
    </message>
    <message>
        <source>DEC Code from Firmware</source>
        <translation>DEZ-Code aus der Firmware</translation>
    </message>
    <message>
        <source>DEC Code For Universal Remote Control</source>
        <translation>DEZ-Code für die Universalfernbedienung</translation>
    </message>
    <message>
        <source>Convert -&gt;</source>
        <translation>Umwandeln -&gt;</translation>
    </message>
    <message>
        <source>Hex [Dec]</source>
        <translation>Hex [Dez]</translation>
    </message>
    <message>
        <source>CLEAR  IR</source>
        <translation>IR leeren</translation>
    </message>
    <message>
        <source>CLEAR URC</source>
        <translation>URC leeren</translation>
    </message>
    <message>
        <source>. Convert reads this field.</source>
        <translation>. „Umwandeln“ liest dieses Feld.</translation>
    </message>
    <message>
        <source>. Convert fills this field.</source>
        <translation>. „Umwandeln“ füllt dieses Feld.</translation>
    </message>
    <message>
        <source>no pair</source>
        <translation>kein Paar</translation>
    </message>
    <message>
        <source>&lt;- Convert</source>
        <translation>&lt;- Umwandeln</translation>
    </message>
    <message>
        <source>Not Found File %1</source>
        <translation>Datei nicht gefunden: %1</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1 (in: %2)</translation>
    </message>
    <message>
        <source>Convert as a &amp;list</source>
        <translation>Als &amp;Liste umwandeln</translation>
    </message>
    <message>
        <source>&amp;Show table</source>
        <translation>Tabelle &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Open table…</source>
        <translation>Tabelle ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Convert a list</source>
        <translation>Liste &amp;umwandeln</translation>
    </message>
    <message numerus="yes">
        <source>%n lines pasted: a field takes one code; the list converts them all.</source>
        <translation>
            <numerusform>%n Zeile eingefügt: Ein Feld nimmt einen Code, die Liste alle.</numerusform>
            <numerusform>%n Zeilen eingefügt: Ein Feld nimmt einen Code, die Liste alle.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert, in any field</source>
        <translation>Umwandeln, in jedem Feld</translation>
    </message>
    <message>
        <source>A digit</source>
        <translation>Eine Ziffer</translation>
    </message>
    <message>
        <source>Start editing the current cell with it</source>
        <translation>Die aktuelle Zelle mit ihr zu bearbeiten beginnen</translation>
    </message>
    <message>
        <source>Take the edit of a cell, or take it back</source>
        <translation>Die Bearbeitung einer Zelle übernehmen oder verwerfen</translation>
    </message>
    <message>
        <source>In every window</source>
        <translation>In jedem Fenster</translation>
    </message>
    <message>
        <source>Select every cell or row of a grid or list</source>
        <translation>Alle Zellen eines Rasters oder alle Zeilen einer Liste auswählen</translation>
    </message>
    <message>
        <source>Open co&amp;des…</source>
        <translation>C&amp;odes öffnen…</translation>
    </message>
    <message>
        <source>The pasted frame gives no code: %1</source>
        <translation>Das eingefügte Signal ergibt keinen Code: %1</translation>
    </message>
    <message>
        <source>%1: command %2 is past 255, the last IR code</source>
        <translation>%1: Befehl %2 liegt über 255, dem letzten IR-Code</translation>
    </message>
    <message>
        <source>%1: command %2</source>
        <translation>%1: Befehl %2</translation>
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
        <translation>%1 hoch</translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation>%1 runter</translation>
    </message>
    <message>
        <source>Adds one to %1</source>
        <translation>Zählt eins zu %1 hinzu</translation>
    </message>
    <message>
        <source>Takes one from %1</source>
        <translation>Zieht eins von %1 ab</translation>
    </message>
</context>
<context>
    <name>irurc::TableWindow</name>
    <message>
        <source>C&amp;lear cells</source>
        <translation>Zellen &amp;leeren</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Go to code…</source>
        <translation>&amp;Gehe zu Code…</translation>
    </message>
    <message>
        <source>&amp;Go to URC code:</source>
        <translation>&amp;Gehe zu URC-Code:</translation>
    </message>
    <message>
        <source>&amp;Go to IR code (hex):</source>
        <translation>&amp;Gehe zu IR-Code (hex):</translation>
    </message>
    <message>
        <source>A URC code, 0 to 255; Enter makes its cell current</source>
        <translation>Ein URC-Code, 0 bis 255; die Eingabetaste macht seine Zelle zur aktuellen</translation>
    </message>
    <message>
        <source>An IR code in hex, 00 to FF; Enter makes its cell current</source>
        <translation>Ein IR-Code in Hex, 00 bis FF; die Eingabetaste macht seine Zelle zur aktuellen</translation>
    </message>
    <message numerus="yes">
        <source>Remove line(s) %1, which decide nothing</source>
        <translation>
            <numerusform>Zeile %1 entfernen, die nichts festlegt</numerusform>
            <numerusform>Zeilen %1 entfernen, die nichts festlegen</numerusform>
        </translation>
    </message>
    <message>
        <source>Mend %1</source>
        <translation>%1 korrigieren</translation>
    </message>
    <message>
        <source>Rows and columns by &amp;URC code</source>
        <translation>Zeilen und Spalten nach &amp;URC-Code</translation>
    </message>
    <message>
        <source>Code table</source>
        <translation>Codetabelle</translation>
    </message>
    <message>
        <source>Findings</source>
        <translation>Befunde</translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation>&amp;Tabelle</translation>
    </message>
    <message>
        <source>&amp;New table</source>
        <translation>&amp;Neue Tabelle</translation>
    </message>
    <message>
        <source>&amp;Open table…</source>
        <translation>Tabelle ö&amp;ffnen…</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Code table window: %1, edited</source>
        <translation>Fenster der Codetabelle: %1, bearbeitet</translation>
    </message>
    <message>
        <source>Code table window: %1</source>
        <translation>Fenster der Codetabelle: %1</translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cell(s)</source>
        <translation>
            <numerusform>Eine Zelle leeren</numerusform>
            <numerusform>%n Zellen leeren</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s) loaded; the file&apos;s other lines are being checked</source>
        <translation>
            <numerusform>%n Paar geladen; die übrigen Zeilen der Datei werden geprüft</numerusform>
            <numerusform>%n Paare geladen; die übrigen Zeilen der Datei werden geprüft</numerusform>
        </translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation>Speichern &amp;unter…</translation>
    </message>
    <message>
        <source>&amp;Edit cell</source>
        <translation>Zelle &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <source>Remove the lines that decide nothing</source>
        <translation>Die Zeilen entfernen, die nichts festlegen</translation>
    </message>
    <message>
        <source>Back to the grid</source>
        <translation>Zurück zum Raster</translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation>&amp;Leeren</translation>
    </message>
    <message>
        <source>&amp;Show its cells</source>
        <translation>Zugehörige Zellen &amp;zeigen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>a cell, in its menu</comment>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Pair IR %1 with URC %2</source>
        <translation>IR %1 URC %2 &amp;zuordnen</translation>
    </message>
    <message>
        <source>Pair IR %1 with URC %2</source>
        <translation>IR %1 URC %2 zuordnen</translation>
    </message>
    <message>
        <source>IR %1 paired with URC %2 on a new line at the end of the file</source>
        <translation>IR %1 URC %2 zugeordnet, in einer neuen Zeile am Ende der Datei</translation>
    </message>
    <message>
        <source>This finding has no mend of its own: Enter shows its cells, to edit in the grid</source>
        <translation>Für diesen Befund gibt es keine eigene Korrektur: Eingabe zeigt seine Zellen, um sie im Raster zu bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation>&amp;Rückgängig: %1</translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>the step redone</comment>
        <translation>&amp;Wiederholen: %1</translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>irurc: %1
Try &apos;irurc --help&apos;.
</source>
        <translation>irurc: %1
„irurc --help“ liefert weitere Informationen.
</translation>
    </message>
</context>
</TS>
