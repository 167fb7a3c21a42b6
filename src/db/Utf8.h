#pragma once
// SQLite speaks UTF-8; the program speaks UTF-16 (std::wstring). Text crosses between them only here.
// wchar_t is 16 bits on Windows and 32 bits on Linux: both are handled, and a surrogate pair found in either
// is one code point. Malformed input becomes U+FFFD rather than failing.
#include <string>
#include <string_view>

namespace db {

std::string Utf8FromWide(std::wstring_view text);
std::wstring WideFromUtf8(std::string_view text);

}  // namespace db
