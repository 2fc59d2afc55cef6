// The few calls that differ from one system to the next, behind one face for
// system.cpp. Each returns -1 and leaves the reason in errno on failure.
#pragma once

#include <cstddef>
#include <filesystem>

namespace irurc::sys::os {

// Without blocking; NotAFile for a name that is known to be a device
// without opening it.
inline constexpr int NotAFile = -2;
int OpenForReading(const std::filesystem::path& name);
int IsRegularFile(int descriptor);                       // 1 yes, 0 no, -1 failed
long Read(int descriptor, char* to, std::size_t count);
long Write(int descriptor, const char* from, std::size_t count);
void Close(int descriptor);
int InputDescriptor();
int OutputDescriptor();
bool IsClosedPipe(int errorNumber);

}  // namespace irurc::sys::os
