#pragma once
// The few UTF-8 steps the code-page conversions and the settings file share.
#include <cstddef>
#include <string>
#include <string_view>

namespace zhombus {

// Decodes one UTF-8 sequence at s[*i], strictly (no overlong forms, no surrogates).
// Returns false and skips one byte when the sequence is malformed.
bool NextCodePoint(std::string_view s, std::size_t* i, char32_t* cp);

void AppendUtf8(char32_t cp, std::string* out);

}  // namespace zhombus
