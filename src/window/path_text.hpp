// A path as Qt takes it (and as its owner typed it).
#pragma once

#include <filesystem>

#include <QString>

#include "system/system.hpp"

namespace irurc {

inline QString textOf(const std::filesystem::path& path) { return QString::fromStdString(sys::TextOf(path)); }

}  // namespace irurc
