// Desktops whose toolkit finds its fonts through fontconfig.
#include "system/desktop.hpp"

#include <fontconfig/fontconfig.h>
#include <malloc.h>

namespace irurc::sys {

FontsAhead::FontsAhead() {
    // A thread of the program takes its memory from a heap of its own, which
    // keeps what the thread freed: the reading's scratch, a quarter
    // megabyte, would stay beside what the fonts keep. The program's threads
    // are few and brief (readings, saves, the look at the table's file), so
    // they share the one heap.
    mallopt(M_ARENA_MAX, 1);
    // fontconfig keeps the configuration it reads for the process, and a
    // later FcInit (the toolkit's) takes it as it is
    reading_ = std::thread([] { FcInit(); });
}

}  // namespace irurc::sys
