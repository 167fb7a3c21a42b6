/*
 * Converts text between UTF-16 and single-byte code page 1256 with two API calls each way, the
 * first measuring and the second filling a buffer of that size.
 */
#include "bridge/client/CodePage1256.h"

#include <windows.h>

namespace bridge {

namespace {
constexpr UINT kArabicCodePage = 1256;
}

std::wstring FromCodePage1256(std::string_view bytes) {
  // The API treats a zero length as an error, so empty input returns before it.
  if (bytes.empty()) return {};
  int size = MultiByteToWideChar(kArabicCodePage, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
  std::wstring text(size, L'\0');
  MultiByteToWideChar(kArabicCodePage, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
  return text;
}

std::string ToCodePage1256(std::wstring_view text) {
  if (text.empty()) return {};
  // The length passed covers no terminator, so size counts none either.
  int size = WideCharToMultiByte(kArabicCodePage, 0, text.data(), static_cast<int>(text.size()), nullptr, 0,
                                 nullptr, nullptr);
  std::string bytes(size, '\0');
  WideCharToMultiByte(kArabicCodePage, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr,
                      nullptr);
  return bytes;
}

}  // namespace bridge
