// What system_windows.cpp shares with the rest of the module on Windows.
#pragma once

#include <filesystem>

namespace irurc::sys {

// A device's name (CON, NUL, COM1, \\.\...) is known as one by its full
// name alone, without opening it.
bool IsDeviceName(const std::filesystem::path& name);

}  // namespace irurc::sys
