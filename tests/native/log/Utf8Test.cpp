#include <gtest/gtest.h>

#include "log/Utf8.h"

namespace tovimo::log {
namespace {

TEST(Utf8Test, WideTextBecomesUtf8) {
  struct Case {
    std::wstring text;
    std::string utf8;
  };
  const Case cases[] = {
      {L"Form5.Combo2.text", "Form5.Combo2.text"},
      {L"\u0628\u062D\u062B", "\xD8\xA8\xD8\xAD\xD8\xAB"},     // Arabic, two bytes each
      {L"\u20AC", "\xE2\x82\xAC"},                             // three bytes
      {std::wstring(1, static_cast<wchar_t>(0xD800)), "\xEF\xBF\xBD"},  // a lone surrogate
  };
  for (const Case& c : cases) EXPECT_EQ(Utf8(c.text), c.utf8);
}

}  // namespace
}  // namespace tovimo::log
