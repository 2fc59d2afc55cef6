// Preloaded into a test program (LD_PRELOAD) in place of the C library's
// fsync: a file system that takes no sync of a folder and answers EINVAL,
// as some network shares and file systems in user space do. Files are
// synced as ever.
#include <dlfcn.h>
#include <sys/stat.h>

#include <cerrno>

extern "C" int fsync(int descriptor) {
    struct stat info;
    if (::fstat(descriptor, &info) == 0 && S_ISDIR(info.st_mode)) {
        errno = EINVAL;
        return -1;
    }
    using Sync = int (*)(int);
    static const auto next = reinterpret_cast<Sync>(::dlsym(RTLD_NEXT, "fsync"));
    return next(descriptor);
}
