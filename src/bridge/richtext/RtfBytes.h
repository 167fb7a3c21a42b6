#pragma once
// A rich-text box streams single-byte RTF; the room's input box and the database hold it as wide text with one
// character for each byte.
#include <string>
#include <string_view>

namespace bridge {

std::wstring RtfBytesAsWide(std::string_view rtf);
// Characters above 255 cannot be RTF bytes; they become "?".
std::string WideAsRtfBytes(std::wstring_view rtf);

}  // namespace bridge
