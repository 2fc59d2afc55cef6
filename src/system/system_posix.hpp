// What system_posix.cpp shares with the rest of the module on POSIX systems.
#pragma once

#include <sys/stat.h>

#include "system.hpp"

namespace irurc::sys {

// The identity of what `info` describes (a stat of a name or of an open file).
FileIdentity IdentityOf(const struct stat& info);

}  // namespace irurc::sys
