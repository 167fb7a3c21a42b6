// How the client shows a text it was handed: emoticon codes as pictures or letters, a long text cut anywhere.
#include "bridge/roomtext/ShownText.h"

#include <gtest/gtest.h>

#include <string>

namespace bridge {
namespace {

struct ShownCase {
  std::wstring posted;
  std::wstring shown;  // the message read back, without its sender
  bool same;
};

TEST(ShownTextTest, ATextIsKnownByHowTheClientShowsIt) {
  const std::wstring cut = std::wstring(488, L'x') + L": (&word-and-more)";
  const ShownCase cases[] = {
      {L"Welcome evil: x: jn 3 16 to the room", L"Welcome evil: x: jn 3 16 to the room", true},
      {L"first line\r\nDeputy: &x\r\n", L"first line\r\nDeputy: &x", true},
      {L"first line\r\nDeputy: &x", L"first line\rDeputy: &x", true},
      {L"", L"", true},
      // Emoticon codes as pictures or as their letters, a code alone included.
      {L"(F) Welcome #x", L"\uFFFC Welcome #x", true},
      {L"(F) Welcome #x", L"(F) Welcome #x", true},
      {L"(&word)", L"(&word)", true},
      {L"(&word)", L"\uFFFC", true},
      {L" (@msn) peace &x (sr) (O) ", L" \uFFFC peace &x \uFFFC \uFFFC ", true},
      // Cut short, anywhere, even inside a code, once the client has shown enough of it.
      {cut, cut.substr(0, 500), true},
      {cut, cut.substr(0, 493), true},
      {std::wstring(70, L'a') + L" (@msn) peace", std::wstring(70, L'a') + L" (@ms", true},
      // Anything else is somebody's own line.
      {L"السلام عليكم ورحمة الله وبركاته", L"السلام عليكم", false},
      {L"salam and welcome user7", L"salam", false},
      {L"Peace to you, User7", L"peace to you, user7", false},
      {L"(F) Welcome #x", L"Welcome #x", false},
      {L"(F) Welcome #x", L"\uFFFC Welcome #y", false},
      {L"a verse ends with.", L".", false},
      {L"..and so on", L"..", false},
      {L"x", L"x and more", false},
      {L"(F)", L"?", false},
  };
  for (const ShownCase& c : cases) EXPECT_EQ(ShowsPost(c.shown, c.posted), c.same) << c.posted << L" | " << c.shown;
}

}  // namespace
}  // namespace bridge
