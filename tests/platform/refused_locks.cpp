// Preloaded into a test's child process: every file lock is refused as a network file system
// without its lock service refuses it (ENOLCK); every other fcntl goes through.
#include <cerrno>
#include <cstdarg>

#include <dlfcn.h>
#include <fcntl.h>

namespace
{

bool isLock(int command)
{
    return command == F_SETLK || command == F_SETLKW || command == F_GETLK || command == F_OFD_SETLK ||
           command == F_OFD_SETLKW || command == F_OFD_GETLK;
}

int passOn(const char* name, int fd, int command, void* argument)
{
    using Fcntl = int (*)(int, int, ...);
    const auto real = reinterpret_cast<Fcntl>(::dlsym(RTLD_NEXT, name));
    return real(fd, command, argument);
}

// Every fcntl argument is an int or a pointer, passed in a register of a pointer's size.
int refuseLocks(const char* name, int fd, int command, va_list arguments)
{
    void* argument = va_arg(arguments, void*);
    if (isLock(command)) {
        errno = ENOLCK;
        return -1;
    }
    return passOn(name, fd, command, argument);
}

} // namespace

extern "C" int fcntl(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    const int result = refuseLocks("fcntl", fd, command, arguments);
    va_end(arguments);
    return result;
}

extern "C" int fcntl64(int fd, int command, ...)
{
    va_list arguments;
    va_start(arguments, command);
    const int result = refuseLocks("fcntl64", fd, command, arguments);
    va_end(arguments);
    return result;
}

extern "C" int flock(int, int)
{
    errno = ENOLCK;
    return -1;
}
