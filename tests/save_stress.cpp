// Saves a table over and over, the bytes of two files in turn, until it is
// killed; a dot on standard output for each save. save_stress.sh kills it at
// random moments and looks at what the table holds.
//   save_stress TABLE FIRST SECOND
#include <unistd.h>

#include <fstream>
#include <iostream>
#include <iterator>
#include <string>

#include "system/save_file.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: save_stress TABLE FIRST SECOND\n";
        return 2;
    }
    std::string contents[2];
    for (int i = 0; i < 2; ++i) {
        std::ifstream in(argv[2 + i], std::ios::binary);
        contents[i].assign(std::istreambuf_iterator<char>(in), {});
    }
    const std::filesystem::path table = argv[1];
    irurc::sys::FileIdentity identity = irurc::sys::IdentityOf(table);
    for (int turn = 0;; turn ^= 1) {
        const auto saved = irurc::sys::SaveFile(table, contents[turn], irurc::sys::SaveMode::SameFile, identity);
        if (!saved.ok()) {
            std::cerr << "save failed: " << saved.error.message() << '\n';
            return 1;
        }
        identity = saved.identity;
        [[maybe_unused]] const ssize_t put = ::write(STDOUT_FILENO, ".", 1);
    }
}
