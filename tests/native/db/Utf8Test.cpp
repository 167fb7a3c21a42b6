// UTF-16 (or UTF-32 on Linux) to UTF-8 and back, at the database boundary.
#include <gtest/gtest.h>

#include "db/Utf8.h"

namespace db {
namespace {

// The program's wide form of a code point sequence: surrogate pairs where wchar_t is 16 bits.
std::wstring Wide(std::u32string_view codePoints) {
  std::wstring out;
  for (char32_t c : codePoints) {
    if (sizeof(wchar_t) == 2 && c >= 0x10000) {
      out += static_cast<wchar_t>(0xD800 + ((c - 0x10000) >> 10));
      out += static_cast<wchar_t>(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      out += static_cast<wchar_t>(c);
    }
  }
  return out;
}

struct Case {
  std::u32string codePoints;
  std::string utf8;
};

TEST(Utf8, ConvertsBothWaysExactly) {
  for (const Case& c : {Case{U"", ""}, Case{U"select", "select"},
                        Case{U"بسم الله", "\xD8\xA8\xD8\xB3\xD9\x85 \xD8\xA7\xD9\x84\xD9\x84\xD9\x87"},
                        Case{U"\u0671\u06E1", "\xD9\xB1\xDB\xA1"}, Case{U"\u20AC", "\xE2\x82\xAC"},
                        Case{U"a\U0001F600b", "a\xF0\x9F\x98\x80" "b"}, Case{U"\U0010FFFF", "\xF4\x8F\xBF\xBF"}}) {
    EXPECT_EQ(Utf8FromWide(Wide(c.codePoints)), c.utf8);
    EXPECT_EQ(WideFromUtf8(c.utf8), Wide(c.codePoints));
  }
}

TEST(Utf8, MalformedUtf8BecomesReplacementCharacters) {
  for (const Case& c : {Case{U"\uFFFD", "\xFF"}, Case{U"a\uFFFD", "a\xD8"}, Case{U"\uFFFD\uFFFD", "\xC0\x80"},
                        Case{U"\uFFFD\uFFFD\uFFFD", "\xED\xA0\x80"}, Case{U"\uFFFD\uFFFDx", "\xE2\x82x"},
                        Case{U"\uFFFD\uFFFD\uFFFD\uFFFD", "\xF4\x90\x80\x80"},
                        Case{U"\uFFFDA", "\xD8" "A"}, Case{U"\uFFFD\uFFFD", "\xC1\xBF"}}) {
    EXPECT_EQ(WideFromUtf8(c.utf8), Wide(c.codePoints)) << ::testing::PrintToString(c.utf8);
  }
}

TEST(Utf8, LoneSurrogatesBecomeReplacementCharacters) {
  const std::wstring lone = {L'a', static_cast<wchar_t>(0xD83D), L'b', static_cast<wchar_t>(0xDE00)};
  EXPECT_EQ(Utf8FromWide(lone), "a\xEF\xBF\xBD" "b\xEF\xBF\xBD");
  // A pair spelled in 16-bit units is one code point on every platform.
  const std::wstring pair = {static_cast<wchar_t>(0xD83D), static_cast<wchar_t>(0xDE00)};
  EXPECT_EQ(Utf8FromWide(pair), "\xF0\x9F\x98\x80");
}

}  // namespace
}  // namespace db
