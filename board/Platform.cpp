#include "board/Platform.h"

#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

#ifdef Q_OS_LINUX
#include <fontconfig/fontconfig.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace korvala::platform {

void raiseCurrentThreadPriority()
{
#ifdef Q_OS_LINUX
    setpriority(PRIO_PROCESS, static_cast<id_t>(gettid()), -10);
#endif
}

void loadFontConfiguration()
{
#ifdef Q_OS_LINUX
    // The toolkit finds fonts through fontconfig, whose set-up (its configuration files
    // and font caches) is the dearest part of the first text. It is kept process-wide.
    FcInit();
#endif
}

void skipLibraryCleanUpAtExit()
{
#if defined(__GLIBC__)
    static std::once_flag once;
    std::call_once(once, [] {
        on_exit(
            [](int status, void *) {
                std::fflush(nullptr);
                std::_Exit(status);
            },
            nullptr);
    });
#endif
}

} // namespace korvala::platform
