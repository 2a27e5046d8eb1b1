// Any bytes as a settings file: reading must not fail, and setting a key must read back as
// written while leaving every other key as it read before.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "settings/ini_text.h"

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

// What a read gives back after a write of `value`: C-string end, each CR and LF a space.
std::string AsStored(std::string_view value) {
    std::string out(value.substr(0, value.find('\0')));
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return out;
}

void Exercise(std::string_view text, std::string_view value) {
    const struct {
        const char* section;
        const char* key;
    } others[] = {{"Other", "BackGround"}, {"Settings", "Other"}, {"Настройки", "Фон"}};
    std::optional<std::string> before[3];
    for (int i = 0; i < 3; ++i) {
        before[i] = zhombus::ini::FindValue(text, others[i].section, others[i].key);
    }
    const auto old = zhombus::ini::FindValue(text, "settings", "background");
    if (old) Check(zhombus::ini::FirstChars(*old, 254).size() <= old->size());

    const auto updated = zhombus::ini::SetValue(text, "Settings", "BackGround", value);
    if (!updated) return;
    Check(zhombus::ini::FindValue(*updated, "SETTINGS", "background") == AsStored(value));
    for (int i = 0; i < 3; ++i) {
        Check(zhombus::ini::FindValue(*updated, others[i].section, others[i].key) == before[i]);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    // The bytes after the last 0x01 are the value to write; the rest is the file.
    const std::size_t split = input.rfind('\x01');
    const std::string_view text = split == std::string_view::npos ? input : input.substr(0, split);
    const std::string_view value =
        split == std::string_view::npos ? std::string_view("/x.bmp") : input.substr(split + 1);
    // Also behind a matching section and a matching key, which random bytes seldom spell.
    Exercise(text, value);
    Exercise("[Settings]\n" + std::string(text), value);
    Exercise("[Settings]\r\nBackGround=" + std::string(text), value);
    return 0;
}
