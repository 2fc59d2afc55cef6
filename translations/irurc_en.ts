<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>ApplicationHost</name>
    <message>
        <source>Code tables (*.dat);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save table as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save list as</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes files (*.conf *.lircd *.ir *.txt *.csv);;All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spreadsheets (*.xlsx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CodeWords</name>
    <message>
        <source>too long for a code pair (%1 bytes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>empty line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no &apos;&gt;&apos; between the URC and the IR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>more than one &apos;&gt;&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>only blanks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a blank after the number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>a tab (only blanks may come first)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beyond 32 bits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>beyond the 32-bit range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped, %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignored, the table is full after 256 pairs: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no &apos;&gt;&apos;: read as URC %1 &gt; IR %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code %1 is outside 0-255, no field can ask for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC code %1 is outside 0-255, no field can ask for it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ignored, text after a Ctrl-Z (end of data)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code %1 is on lines %2; line %3 wins (URC %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC code %1 is on lines %2; line %3 wins (IR %4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR codes without a pair: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC codes without a pair: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2, %3, %4, %5; line ends: %6</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 pair(s) loaded</source>
        <translation>
            <numerusform>%1 pair loaded</numerusform>
            <numerusform>%1 pairs loaded</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 line(s) skipped</source>
        <translation>
            <numerusform>%1 line skipped</numerusform>
            <numerusform>%1 lines skipped</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 ignored</source>
        <translation>
            <numerusform>%1 ignored</numerusform>
            <numerusform>%1 ignored</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 duplicate code(s)</source>
        <translation>
            <numerusform>%1 duplicate code</numerusform>
            <numerusform>%1 duplicate codes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 IR and %2 URC code(s) without a pair</source>
        <translation>
            <numerusform>%1 IR and %2 URC code without a pair</numerusform>
            <numerusform>%1 IR and %2 URC codes without a pair</numerusform>
        </translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a hex code (one or two hex digits)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is outside 0-255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is a hex code, not a decimal one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is not a number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is paired with URC code %1, outside 0-255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is paired with IR code %1, outside 0-255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>has no code in the codes&apos; column</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n gap(s)</source>
        <translation>
            <numerusform>%n gap</numerusform>
            <numerusform>%n gaps</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n duplicate(s)</source>
        <translation>
            <numerusform>%n duplicate</numerusform>
            <numerusform>%n duplicates</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n other finding(s)</source>
        <translation>
            <numerusform>%n other finding</numerusform>
            <numerusform>%n other findings</numerusform>
        </translation>
    </message>
    <message>
        <source>%1, device %2, subdevice %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, device %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>Converts a device&apos;s IR codes to the codes a universal remote expects, and back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code table to use (default: _urc.dat beside the program).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FILE</source>
        <comment>the value of --file, in the help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code table to use, as --file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[FILE]</source>
        <comment>the file on the command line, in the help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one code table at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The code table&apos;s name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file of codes (lircd.conf, an IR signal file, Pronto hex, 32-bit words, a CSV) to decode in the list window.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CODES</source>
        <comment>the value of --list, in the help</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name one codes file at most.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The codes file&apos;s name is empty.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCommandLineParser</name>
    <message>
        <source>Displays help on commandline options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays help including Qt specific options.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displays version information.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SaveWords</name>
    <message>
        <source>The folder %1 cannot be written to: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TableWords</name>
    <message>
        <source>New table</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Line(s) %1 removed: they decided nothing</source>
        <translation>
            <numerusform>Line %1 removed: it decided nothing</numerusform>
            <numerusform>Lines %1 removed: they decided nothing</numerusform>
        </translation>
    </message>
    <message>
        <source>Save the edits to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is marked read-only. Save over it all the same?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer the file the table was read from. Save over what stands there now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The edits are kept, unsaved; the file is as it was.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>
The edits are kept, unsaved. The file could not be put back as it was: its old contents are kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no pair; the converter keeps the table it has</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1: %2 of its %n pair(s) come from lines without &apos;&gt;&apos;, as a list of codes would. Use it as the table?</source>
        <translation>
            <numerusform>%1: %2 of its %n pair comes from a line without &apos;&gt;&apos;, as a list of codes would. Use it as the table?</numerusform>
            <numerusform>%1: %2 of its %n pairs come from lines without &apos;&gt;&apos;, as a list of codes would. Use it as the table?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1: %n pair(s), %2 lines that are no pair. Use it as the table?</source>
        <translation>
            <numerusform>%1: %n pair, %2 lines that are no pair. Use it as the table?</numerusform>
            <numerusform>%1: %n pairs, %2 lines that are no pair. Use it as the table?</numerusform>
        </translation>
    </message>
    <message>
        <source>The old table was kept in %1; either way, that file is then removed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the old table back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the table as it is</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The old table could not be put back into %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It stays kept in %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed on disk while your edits to it are unsaved. Keep your edits, or use the file as it is now?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your edits, once saved, replace the file as it is now. The file as it is now drops your edits.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep my edits</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed on disk; your edits are kept, unsaved, and Save writes them over it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 no longer reads (%2); the converter keeps the table it had.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no pair; the converter keeps the table it had</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 read again: %2, %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s)</source>
        <translation>
            <numerusform>%n pair</numerusform>
            <numerusform>%n pairs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n finding(s)</source>
        <translation>
            <numerusform>%n finding</numerusform>
            <numerusform>%n findings</numerusform>
        </translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being saved: edits wait until the save ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being saved: save again once that save ends</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still being read: your edit is made once it is read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is as it was: part of the new table and part of the old one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 now holds part of the old table only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds the old table again, but it may not be on the disk yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is still being saved: the disk does not answer. Wait for the save, or quit without it?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit anyway, and the edits are not saved: the file keeps the table it had, or, where the save was writing into the file itself, its old table is kept beside it and offered back at the next start.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Wait for the save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit anyway</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is being checked for a save that was cut off: edits and saves wait until that is done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 cannot be edited here: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table is full: each of its 256 pairs decides a code. Clear a cell before you pair another code.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mends the duplicate of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This mends the duplicates of %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table was full: IR %1 with URC %2 took the place of line %3 (IR %4 with URC %5, both paired again later).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table was full: IR %1 with URC %2 took the place of line %3, whose codes are paired again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>lines read, pairs found</comment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n line(s) read</source>
        <translation>
            <numerusform>%n line read</numerusform>
            <numerusform>%n lines read</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s) found</source>
        <translation>
            <numerusform>%n pair found</numerusform>
            <numerusform>%n pairs found</numerusform>
        </translation>
    </message>
    <message>
        <source>A save of %1 was cut off before it was done: the file holds part of the new table and part of the old one.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping the table as it is keeps that mix: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the old table back makes it the table it was before that save: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Putting the old table back makes it the table it was before that save.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put the old table back?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is no longer the file that was read: another file or a link was put at its name. Neither was written; the file that was read holds part of the new table and part of the old one, and the old table stays kept in %2.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::CodeCell</name>
    <message>
        <source>An IR code has two hex digits at most: 00 to FF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A URC code goes up to 255</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing a cell without a pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Editing; it was %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::CodeFormsPane</name>
    <message>
        <source>Command in hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command in decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command bit-reversed, in hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command bit-reversed, in decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command complemented, in hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command complemented, in decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol and device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit word as sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit word as byte values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit word little-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frame as Pronto hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Command:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit word:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pronto hex:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>decimal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as byte values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>little-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit-reversed:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Complemented:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::CodesModel</name>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protocol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subdevice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR / Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR / Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not decoded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>not decoded: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>its command %1 is past 255, the last IR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1; it reads other ways too</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1, %2; it reads other ways too</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::FindingsModel</name>
    <message>
        <source>Line %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more lines with findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... the file&apos;s other lines are being checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finding</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::GridModel</name>
    <message>
        <source>Clear %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair %1 with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: no pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pairs with %2; on more than one line of the table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 pairs with %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR code for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC code for %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::ListModel</name>
    <message>
        <source>IR / Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR / Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reason</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::ListWindow</name>
    <message>
        <source>&amp;IR to URC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;URC to IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR codes in &amp;hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read the IR codes of the list as hex codes (1F), else as decimal ones (31). A code marked as hex (0x1F, $1F, 1Fh) is read as hex either way.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converted codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of codes converted by the table %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR to URC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC to IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List – %1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the list: %1 rows so far…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln row(s): %1 converted, %2 not</source>
        <translation>
            <numerusform>%Ln row: %1 converted, %2 not</numerusform>
            <numerusform>%Ln rows: %1 converted, %2 not</numerusform>
        </translation>
    </message>
    <message>
        <source>&amp;List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;all rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save list as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show code in &amp;table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Codes in c&amp;olumn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clos&amp;e</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As &amp;found by the rows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Codes in this column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list is still being read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save it once every row is read.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 was not saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saved as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pronto hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lircd.conf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR signal file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV of an IR tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>as byte values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>little-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sho&amp;w:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>32-bit &amp;words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As &amp;sent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As &amp;byte values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Little-endian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The codes of a file are IR codes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>They are converted from IR to URC only; paste a list of URC codes to convert them back.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 holds no codes of a kind read here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kinds tried: %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the codes: %1 so far…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln code(s): %1 converted, %2 not</source>
        <translation>
            <numerusform>%Ln code: %1 converted, %2 not</numerusform>
            <numerusform>%Ln codes: %1 converted, %2 not</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln code(s) of %1 shown: %2 converted, %3 not</source>
        <translation>
            <numerusform>%Ln code of %1 shown: %2 converted, %3 not</numerusform>
            <numerusform>%Ln codes of %1 shown: %2 converted, %3 not</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n remote(s)</source>
        <translation>
            <numerusform>%n remote</numerusform>
            <numerusform>%n remotes</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n device(s)</source>
        <translation>
            <numerusform>%n device</numerusform>
            <numerusform>%n devices</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Every code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remote %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Device: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Read as %1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 – %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Mend the code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This build of irurc saves lists as CSV only: choose a name ending in .csv.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show the codes of</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::MessageBar</name>
    <message>
        <source>Warning: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No message</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No command offered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::TForm1</name>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About irurc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Table: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new table, not saved to a file yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 or %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Press the button that has the focus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step the code in a decimal field by one</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The next control, or the one before</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The table window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrow keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move between the cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The list window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR to URC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC to IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The converter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Its commands work in the other windows too.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About irurc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>irurc %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Converts IR codes into universal-remote (URC) codes and back, through a table of code pairs.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright (c) 2026 the irurc developers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Free software under the MIT License.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR to URC and vice versa. 00-FF / 000-255. v101</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR / Hex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR / Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>URC / Dec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEX Code from Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEC Code from Firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DEC Code For Universal Remote Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert -&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hex [Dec]</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR  IR</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CLEAR URC</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Convert reads this field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>. Convert fills this field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;- Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Found File %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert as a &amp;list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Convert a list</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n lines pasted: a field takes one code; the list converts them all.</source>
        <translation>
            <numerusform>%n line pasted: a field takes one code; the list converts it.</numerusform>
            <numerusform>%n lines pasted: a field takes one code; the list converts them all.</numerusform>
        </translation>
    </message>
    <message>
        <source>Convert, in any field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A digit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start editing the current cell with it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take the edit of a cell, or take it back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In every window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select every cell or row of a grid or list</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open co&amp;des…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pasted frame gives no code: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: command %2 is past 255, the last IR code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: command %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 — %2</source>
        <comment>the table&apos;s name, what its findings come to</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::TUpDown</name>
    <message>
        <source>%1 up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adds one to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Takes one from %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>irurc::TableWindow</name>
    <message>
        <source>C&amp;lear cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to code…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to URC code:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go to IR code (hex):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A URC code, 0 to 255; Enter makes its cell current</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An IR code in hex, 00 to FF; Enter makes its cell current</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Remove line(s) %1, which decide nothing</source>
        <translation>
            <numerusform>Remove line %1, which decides nothing</numerusform>
            <numerusform>Remove lines %1, which decide nothing</numerusform>
        </translation>
    </message>
    <message>
        <source>Mend %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rows and columns by &amp;URC code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Findings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open table…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code table window: %1, edited</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Code table window: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Clear %n cell(s)</source>
        <translation>
            <numerusform>Clear a cell</numerusform>
            <numerusform>Clear %n cells</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n pair(s) loaded; the file&apos;s other lines are being checked</source>
        <translation>
            <numerusform>%n pair loaded; the file&apos;s other lines are being checked</numerusform>
            <numerusform>%n pairs loaded; the file&apos;s other lines are being checked</numerusform>
        </translation>
    </message>
    <message>
        <source>Save &amp;as…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Con&amp;vert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove the lines that decide nothing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;lear</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Show its cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <comment>a cell, in its menu</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Pair IR %1 with URC %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pair IR %1 with URC %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IR %1 paired with URC %2 on a new line at the end of the file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This finding has no mend of its own: Enter shows its cells, to edit in the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo %1</source>
        <comment>the step undone</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Redo %1</source>
        <comment>the step redone</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>main</name>
    <message>
        <source>irurc: %1
Try &apos;irurc --help&apos;.
</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
