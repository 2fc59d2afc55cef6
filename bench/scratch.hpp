// A benchmark's own folder under the system's temporary one, removed when
// the program ends, and the full table its commands convert by.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class Scratch {
public:
    explicit Scratch(const std::string& name)
        : folder_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {}
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(folder_, ignored);
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    // A file's name in the folder, the folder made.
    std::filesystem::path file(const std::string& name) const {
        std::filesystem::create_directories(folder_);
        return folder_ / name;
    }

    // 256 pairs, each IR code with its own URC code; made once.
    std::filesystem::path table() const {
        const std::filesystem::path path = file("t.dat");
        if (std::filesystem::exists(path)) return path;
        std::ofstream out(path, std::ios::binary);
        for (int n = 0; n < 256; ++n) out << n << ">" << 255 - n << "\r\n";
        return path;
    }

private:
    std::filesystem::path folder_;
};
