// libFuzzer entry: arbitrary bytes as the stored settings value.
#include "fuzz/SettingsLoadCheck.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string fault = korvala::fuzz::checkSettingsLoad(data, size);
    if (!fault.empty()) {
        std::fprintf(stderr, "settings load: %s\n", fault.c_str());
        std::abort();
    }
    return 0;
}
