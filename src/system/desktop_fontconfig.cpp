// Desktops whose toolkit finds its fonts through fontconfig.
#include "system/desktop.hpp"

#include <cstdlib>  // and so the C library's own header, which names glibc

#include <fontconfig/fontconfig.h>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace irurc::sys {

void ShareOneHeap() {
#ifdef __GLIBC__
    mallopt(M_ARENA_MAX, 1);
#endif
}

FontsAhead::FontsAhead() {
    // fontconfig keeps the configuration it reads for the process, and a
    // later FcInit (the toolkit's) takes it as it is
    reading_ = std::thread([] { FcInit(); });
}

}  // namespace irurc::sys
