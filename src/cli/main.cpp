// irurc-cli: the command line, standard input and standard output as the
// system gives them.
#include <iostream>

#include "cli.hpp"
#include "system/system.hpp"

int main(int argc, char** argv) {
    using irurc::sys::FileBuffer;
    FileBuffer input(FileBuffer::Standard::Input);
    FileBuffer output(FileBuffer::Standard::Output);
    std::istream in(&input);
    std::ostream out(&output);
    // a failing read or write throws its own reason
    in.exceptions(std::ios::badbit);
    out.exceptions(std::ios::badbit);
    return irurc::cli::Run(irurc::sys::Arguments(argc, argv),
                           {in, out, std::cerr, irurc::sys::IsTerminal(FileBuffer::Standard::Input)});
}
