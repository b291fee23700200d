// A library whose loading faults. Its constructor runs while the loader holds its lock:
// it says it started (a byte on the descriptor VELMARK_LOADER_READY_FD names), waits until
// the folder VELMARK_LOADER_WAIT_FOLDER holds an entry (another thread's crash report has
// begun) and then writes to a bad address, so that it crashes with the loader's lock held.
#include <cstdint>
#include <cstdlib>
#include <ctime>

#include <dirent.h>
#include <unistd.h>

namespace {

bool holdsAnEntry(const char *folder)
{
    DIR *dir = opendir(folder);
    if (!dir)
        return false;
    bool found = false;
    while (dirent *entry = readdir(dir)) {
        if (entry->d_name[0] != '.') {
            found = true;
            break;
        }
    }
    closedir(dir);
    return found;
}

__attribute__((constructor)) void faultWhileLoaded()
{
    const char *ready = std::getenv("VELMARK_LOADER_READY_FD");
    const char *folder = std::getenv("VELMARK_LOADER_WAIT_FOLDER");
    if (!ready || !folder)
        return;
    const char byte = 'r';
    if (write(std::atoi(ready), &byte, 1) != 1)
        return;
    // A minute at most: a report that never began leaves nothing to wait for.
    const timespec step = { 0, 1000 * 1000 };
    for (int waited = 0; waited < 60000 && !holdsAnEntry(folder); ++waited)
        nanosleep(&step, nullptr);
    volatile int *volatile bad = reinterpret_cast<volatile int *>(std::uintptr_t(16));
    *bad = 1;
}

} // namespace
