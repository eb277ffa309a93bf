#include "app/Platform.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <fontconfig/fontconfig.h>
#endif

namespace korvala::platform {

void loadFontConfiguration()
{
#ifdef Q_OS_LINUX
    // The toolkit finds fonts through fontconfig, whose set-up (its configuration files
    // and font caches) is the dearest part of the first text. It is kept process-wide.
    FcInit();
#endif
}

} // namespace korvala::platform
