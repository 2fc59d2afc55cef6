// The process's memory, as the benchmarks report it (Linux).
#pragma once

#include <sys/resource.h>
#include <unistd.h>

#include <fstream>

// The most resident memory the process has had.
inline long peakResidentKiB() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// The resident memory now; 0 where it cannot be told.
inline long residentKiB() {
    std::ifstream statm("/proc/self/statm");
    long size = 0;
    long resident = 0;
    if (!(statm >> size >> resident)) return 0;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}
