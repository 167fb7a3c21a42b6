#include "db/Utf8.h"

#include <cstdint>

#include "log/Utf8.h"

namespace db {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// Writes c as one or two UTF-16 units (one UTF-32 unit where wchar_t is wide enough); returns the end.
wchar_t* PutWide(wchar_t* to, char32_t c) {
  if constexpr (sizeof(wchar_t) == 2) {
    if (c >= 0x10000) {
      c -= 0x10000;
      *to++ = static_cast<wchar_t>(0xD800 + (c >> 10));
      *to++ = static_cast<wchar_t>(0xDC00 + (c & 0x3FF));
      return to;
    }
  }
  *to++ = static_cast<wchar_t>(c);
  return to;
}

// Decodes one UTF-8 sequence at text[i], advancing i; overlong forms, surrogates and truncation give U+FFFD
// after consuming a single byte, so decoding always makes progress.
char32_t DecodeUtf8(std::string_view text, std::size_t& i) {
  const auto lead = static_cast<std::uint8_t>(text[i++]);
  if (lead < 0x80) return lead;
  int length = 0;
  char32_t c = 0;
  char32_t minimum = 0;
  if ((lead & 0xE0) == 0xC0) {
    length = 1, c = lead & 0x1F, minimum = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 2, c = lead & 0x0F, minimum = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 3, c = lead & 0x07, minimum = 0x10000;
  } else {
    return kReplacement;
  }
  if (i + length > text.size()) return kReplacement;
  for (int k = 0; k < length; ++k) {
    const auto next = static_cast<std::uint8_t>(text[i + k]);
    if ((next & 0xC0) != 0x80) return kReplacement;
    c = (c << 6) | (next & 0x3F);
  }
  if (c < minimum || c > 0x10FFFF || IsHighSurrogate(c) || IsLowSurrogate(c)) return kReplacement;
  i += length;
  return c;
}

}  // namespace

// The log writes its lines with the same encoding.
std::string Utf8FromWide(std::wstring_view text) { return tovimo::log::Utf8(text); }

// Searches convert megabytes of text at once: one- and two-byte sequences (Latin and Arabic letters) are decoded
// in place, into room sized beforehand (a sequence never gives more UTF-16 units than it has bytes).
std::wstring WideFromUtf8(std::string_view text) {
  std::wstring out(text.size(), L'\0');
  wchar_t* to = out.data();
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(text.data());
  const std::size_t size = text.size();
  for (std::size_t i = 0; i < size;) {
    const std::uint8_t lead = bytes[i];
    if (lead < 0x80) {
      *to++ = static_cast<wchar_t>(lead);
      ++i;
      continue;
    }
    if ((lead & 0xE0) == 0xC0 && lead >= 0xC2 && i + 1 < size && (bytes[i + 1] & 0xC0) == 0x80) {
      *to++ = static_cast<wchar_t>(((lead & 0x1F) << 6) | (bytes[i + 1] & 0x3F));
      i += 2;
      continue;
    }
    to = PutWide(to, DecodeUtf8(text, i));
  }
  out.resize(static_cast<std::size_t>(to - out.data()));
  return out;
}

}  // namespace db
