/*
 * Starts the HID library once per process under a call_once guard and registers its release with
 * atexit only when startup succeeds.
 */
#include "hidlibrary.h"

#include <cstdlib>
#include <mutex>

#include <hidapi/hidapi.h>

namespace {

void releaseAtExit()
{
    hid_exit();
}

} // namespace

bool HidLibrary::ensureInitialised()
{
    static std::once_flag once;
    static bool ready = false;
    std::call_once(once, [] {
        ready = hid_init() == 0;
        if (ready)
            std::atexit(releaseAtExit);
    });
    return ready;
}
