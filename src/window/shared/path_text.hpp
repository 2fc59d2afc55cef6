// A path as Qt takes it (and as its owner typed it).
#pragma once

#include <filesystem>

#include <QDir>
#include <QString>

#include "system/system.hpp"

namespace irurc {

inline QString pathText(const std::filesystem::path& path) { return QString::fromStdString(sys::TextOf(path)); }

// A path as the system writes it to a person.
inline QString shownPath(const std::filesystem::path& path) { return QDir::toNativeSeparators(pathText(path)); }

// Whether Qt can name `path` at all: a name whose bytes are no UTF-8 it
// cannot.
inline bool nameable(const std::filesystem::path& path) {
    const std::string text = sys::TextOf(path);
    return QString::fromStdString(text).toStdString() == text;
}

}  // namespace irurc
