// Any bytes in a settings.txt give a name and a skill, without a crash or sanitizer report.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "roster/profile_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const zhombus::ProfileText p = zhombus::ParseProfileText(bytes);
    if (p.name.empty()) std::abort();
    for (char c : p.name)
        if (static_cast<unsigned char>(c) < 0x20) std::abort();
    return 0;
}
