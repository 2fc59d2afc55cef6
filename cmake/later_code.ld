/* The window program's code that no start runs, gathered after the rest:
   the list and table windows, the codes' decoders and readers, the checks
   and saves that come after the first look. The pages a start reads then
   hold as little of it as they can (the system maps a program's code in
   blocks of pages around each one read).
   Added to the linker's own script (INSERT), by the functions' names, the
   templates made for these classes with them; a name missed or renamed
   only costs memory, never a change in what the program does. */
SECTIONS
{
  .text.later :
  {
    *(.text.*10ListWindow* .text.*9ListModel* .text.*10CodesModel* .text.*13CodeFormsPane*)
    *(.text.*10FindLayout* .text.*10ListReader* .text.*9LayoutFor* .text.*10ReadListed*)
    *(.text.*12CodesReading* .text.*6Pasted*)
    *(.text.*11TableWindow* .text.*9GridModel* .text.*13FindingsModel* .text.*8CodeCell*)
    *(.text.*9CodeWords* .text.*10ByteChange*)
    *(.text.*5irurc6frames*)
    *(.text.*13WrittenRanges* .text.*5irurc3sys12_GLOBAL__N_14Save* .text.*5irurc3sys8SaveFile*)
    *(.text.*12TableSession4edit* .text.*12TableSession6saveTo* .text.*12TableSession10saveLanded*)
    *(.text.*5irurc6TForm18ShowKeys* .text.*5irurc6TForm19ShowAbout*)
  }
}
INSERT AFTER .text;
