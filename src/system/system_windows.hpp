// What system_windows.cpp shares with the rest of the module on Windows.
#pragma once

#include <filesystem>

namespace irurc::sys {

// A device's name (CON, NUL, COM1, \\.\PIPE\..., \\.\C:) is known as one by its
// full name alone, without opening it; \\.\C:\folder\file is a file's name.
bool IsDeviceName(const std::filesystem::path& name);

}  // namespace irurc::sys
