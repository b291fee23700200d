#include "standarddescriptors.h"

#include <cerrno>

#include <fcntl.h>
#include <unistd.h>

bool ensureStandardDescriptors()
{
    bool ok = true;
    for (int fd = 0; fd <= 2; ++fd) {
        if (::fcntl(fd, F_GETFD) != -1 || errno != EBADF)
            continue;
        // open() returns the lowest free number, which is `fd`: the lower ones are open.
        const int opened = ::open("/dev/null", fd == 0 ? O_RDONLY : O_WRONLY);
        if (opened != fd) {
            if (opened >= 0)
                ::close(opened);
            ok = false;
        }
    }
    return ok;
}
