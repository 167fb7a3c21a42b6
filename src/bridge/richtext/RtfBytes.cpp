/*
 * Converts RTF between bytes and wide characters, one for one.
 */
#include "bridge/richtext/RtfBytes.h"

namespace bridge {

std::wstring RtfBytesAsWide(std::string_view rtf) {
  std::wstring wide;
  wide.reserve(rtf.size());
  // Through unsigned char, byte 0xE1 becomes 0x00E1; a signed char would extend it to 0xFFE1.
  for (char c : rtf) wide += static_cast<wchar_t>(static_cast<unsigned char>(c));
  return wide;
}

std::string WideAsRtfBytes(std::wstring_view rtf) {
  std::string bytes;
  bytes.reserve(rtf.size());
  for (wchar_t c : rtf) bytes += c <= 0xFF ? static_cast<char>(c) : '?';
  return bytes;
}

}  // namespace bridge
