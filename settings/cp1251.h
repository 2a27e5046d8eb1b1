#pragma once
// Windows-1251, the 8-bit code page of the Russian interface, in which the settings file
// and the opponents' profiles are written.
#include <string>
#include <string_view>

namespace zhombus {

// Bytes in Windows-1251 to UTF-8. The one unassigned byte (0x98) becomes U+FFFD.
std::string Cp1251ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1251. Returns false when the text holds a character the code page
// lacks, or is not valid UTF-8; such characters become '?' in *out.
bool Utf8ToCp1251(std::string_view text, std::string* out);

}  // namespace zhombus
