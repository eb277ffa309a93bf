#include "app/Platform.h"

#include <QLibrary>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#ifdef Q_OS_LINUX
#include <dlfcn.h>
#include <fontconfig/fontconfig.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <unistd.h>
#endif

namespace korvala::platform {

void raiseCurrentThreadPriority()
{
#ifdef Q_OS_LINUX
    // Real-time scheduling where allowed, as sound servers give their own threads; else
    // a better share of ordinary time.
    sched_param param{};
    param.sched_priority = 10;
    if (pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) != 0)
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

void *resolveInModule(const char *module, const char *function)
{
#ifdef Q_OS_LINUX
    // The program's own library search path (next to it once installed, the build tree's
    // module folder while built), read from the program itself: a plain dlopen() would
    // search the path of whichever library made the call, which is not always ours.
    const std::string file = std::string("/lib") + module + ".so";
    void *self = dlopen(nullptr, RTLD_NOW);
    Dl_serinfo size{};
    if (!self || dlinfo(self, RTLD_DI_SERINFOSIZE, &size) != 0)
        return nullptr;
    std::vector<char> buffer(size.dls_size);
    auto *paths = reinterpret_cast<Dl_serinfo *>(buffer.data());
    *paths = size;
    if (dlinfo(self, RTLD_DI_SERINFO, paths) != 0)
        return nullptr;
    for (unsigned i = 0; i < paths->dls_cnt; ++i) {
        const std::string candidate = paths->dls_serpath[i].dls_name + file;
        if (void *handle = dlopen(candidate.c_str(), RTLD_NOW | RTLD_LOCAL))
            return dlsym(handle, function);
    }
    return nullptr;
#else
    // Next to the program.
    return reinterpret_cast<void *>(QLibrary(QLatin1String(module)).resolve(function));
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
