// What the window program can do for the desktop's own libraries before its
// first window needs them. Plain C++; linked by the window program alone.
#pragma once

#include <thread>

namespace irurc::sys {

// The program's threads take their memory from the one heap the window's
// thread uses. A thread otherwise takes a heap of its own, which keeps what
// the thread freed: a reading's scratch, a quarter megabyte, would stay
// beside what the fonts keep. The program's threads are few and brief
// (readings, saves, the look at the table's file), so they share the one
// heap. Called first thing, before any thread starts; where the C library
// has no such choice (only glibc's does), nothing changes.
void ShareOneHeap();

// The desktop's font configuration read on a thread of its own while the
// application object connects to the display: reading it is the largest
// single part of a window's start, and nothing of it needs the display.
// The fonts are wanted by the first control made; wait() comes before that.
// Where the toolkit finds its fonts another way (Windows), nothing is read.
class FontsAhead {
public:
    FontsAhead();
    ~FontsAhead() { wait(); }
    FontsAhead(const FontsAhead&) = delete;
    FontsAhead& operator=(const FontsAhead&) = delete;

    // Once this returns, the fonts are read (or nothing was to be read).
    void wait() {
        if (reading_.joinable()) reading_.join();
    }

private:
    std::thread reading_;
};

}  // namespace irurc::sys
