// Preloaded into a test's child process: the file system takes no file without a name, as NFS
// and vfat take none: an open with O_TMPFILE is refused (EOPNOTSUPP); every other open goes
// through.
#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>

namespace
{

using Open = int (*)(const char*, int, ...);
using OpenAt = int (*)(int, const char*, int, ...);

// The mode comes only with a file that may be created.
mode_t modeOf(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? mode_t(va_arg(arguments, int)) : 0;
}

bool refused(int flags)
{
    if ((flags & O_TMPFILE) != O_TMPFILE)
        return false;
    errno = EOPNOTSUPP;
    return true;
}

// The real `name` (open or open64), unless the open is refused.
int openUnlessRefused(const char* name, const char* path, int flags, va_list arguments)
{
    const mode_t mode = modeOf(flags, arguments);
    return refused(flags) ? -1 : reinterpret_cast<Open>(::dlsym(RTLD_NEXT, name))(path, flags, mode);
}

} // namespace

extern "C" int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int result = openUnlessRefused("open", path, flags, arguments);
    va_end(arguments);
    return result;
}

extern "C" int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const int result = openUnlessRefused("open64", path, flags, arguments);
    va_end(arguments);
    return result;
}

extern "C" int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = modeOf(flags, arguments);
    va_end(arguments);
    return refused(flags) ? -1
                          : reinterpret_cast<OpenAt>(::dlsym(RTLD_NEXT, "openat"))(folder, path, flags, mode);
}
