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
    <name>irurc::ListModel</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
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
        <source>Close</source>
        <translation>Schließen</translation>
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
</context>
<context>
    <name>irurc::TForm1</name>
    <message>
        <source>Show table</source>
        <translation>Tabelle zeigen</translation>
    </message>
    <message>
        <source>Open table…</source>
        <translation>Tabelle öffnen…</translation>
    </message>
    <message>
        <source>Convert a list</source>
        <translation>Liste umwandeln</translation>
    </message>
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
        <source>Convert, in any field; on a button, press it</source>
        <translation>Umwandeln, in jedem Feld; auf einer Schaltfläche: sie drücken</translation>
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
        <source>Rows and columns by URC code</source>
        <translation>Zeilen und Spalten nach URC-Code</translation>
    </message>
    <message>
        <source>Edit the current cell; typing a code starts the edit too</source>
        <translation>Die aktuelle Zelle bearbeiten; auch das Eintippen eines Codes beginnt die Bearbeitung</translation>
    </message>
    <message>
        <source>Take the edit; on a cell not being edited, put its code into the converter</source>
        <translation>Die Bearbeitung übernehmen; auf einer Zelle, die nicht bearbeitet wird: ihren Code in den Umwandler übernehmen</translation>
    </message>
    <message>
        <source>Take the edit back; else close the window</source>
        <translation>Die Bearbeitung verwerfen; sonst das Fenster schließen</translation>
    </message>
    <message>
        <source>Clear the selected cells</source>
        <translation>Die ausgewählten Zellen leeren</translation>
    </message>
    <message>
        <source>Select the whole grid</source>
        <translation>Das ganze Raster auswählen</translation>
    </message>
    <message>
        <source>Copy the selected cells</source>
        <translation>Die ausgewählten Zellen kopieren</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>New table</source>
        <translation>Neue Tabelle</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Speichern unter…</translation>
    </message>
    <message>
        <source>On to the findings</source>
        <translation>Weiter zu den Befunden</translation>
    </message>
    <message>
        <source>Back to the switch above the grid</source>
        <translation>Zurück zum Schalter über dem Raster</translation>
    </message>
    <message>
        <source>Close the window</source>
        <translation>Das Fenster schließen</translation>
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
        <source>IR codes in hex</source>
        <translation>IR-Codes in Hex</translation>
    </message>
    <message>
        <source>Select every row</source>
        <translation>Alle Zeilen auswählen</translation>
    </message>
    <message>
        <source>Copy the selected rows, tab-separated, with a header row</source>
        <translation>Die ausgewählten Zeilen kopieren, durch Tabulatoren getrennt, mit Kopfzeile</translation>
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
