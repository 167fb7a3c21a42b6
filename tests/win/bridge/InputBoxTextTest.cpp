// The room's input box read from outside: what the user has typed there, as he typed it, and an empty box once
// he has sent it to the room.
#include <ostream>
#include <string>

#include "StandInTexts.h"
#include "bridge/client/ClientWindows.h"
#include "bridge/client/InputBoxText.h"
#include "support/StandInFixture.h"

namespace {

struct TypedCase {
  const char* name;
  std::wstring typed;  // a paragraph end as the box takes it, CR
  std::wstring read;
};

void PrintTo(const TypedCase& typedCase, std::ostream* out) { *out << typedCase.name; }

const TypedCase kCases[] = {
    {"one paragraph", L"&بِسْمِ اللَّهِ الرَّحْمَنِ \u0671\u06E1", L"&بِسْمِ اللَّهِ الرَّحْمَنِ \u0671\u06E1"},
    {"two paragraphs", L"السلام عليكم\rورحمة الله", L"السلام عليكم\r\nورحمة الله"},
};

// Each test in a room of its own, closed after it.
class InputBoxFixture : public StandInTest {
 protected:
  void TearDown() override { client.CloseRoom(title); }

  HWND OpenRoomInputBox(const std::wstring& name) {
    title = OpenAttachedRoom(name);
    return bridge::FindRoomInputBox(bridge::FindRoomWindow(title));
  }

  std::wstring title;
};

class InputBoxTextTest : public InputBoxFixture, public testing::WithParamInterface<TypedCase> {};

TEST_P(InputBoxTextTest, TheDraftReadsAsTypedAndTheSentBoxReadsEmpty) {
  const HWND box = OpenRoomInputBox(L"InputText");
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(bridge::ReadInputBoxText(box), std::wstring());

  const std::wstring& typed = GetParam().typed;
  client.TypeDraft(title, typed, static_cast<int>(typed.size()), static_cast<int>(typed.size()));
  EXPECT_EQ(bridge::ReadInputBoxText(box), GetParam().read);

  client.PressEnter(title);
  EXPECT_EQ(bridge::ReadInputBoxText(box), std::wstring());
  EXPECT_EQ(client.History(title), fakeclient::kDefaultOwnNick + std::wstring(fakeclient::kNickSeparator) +
                                       GetParam().read + L"\r\n");
  const auto posts = client.Posts();
  ASSERT_EQ(posts.size(), 1u);
  EXPECT_TRUE(posts[0].byUser);
  EXPECT_EQ(posts[0].rtf, L"");
  EXPECT_EQ(posts[0].text, typed);
}

INSTANTIATE_TEST_SUITE_P(Drafts, InputBoxTextTest, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<TypedCase>& info) { return std::to_string(info.index); });

using InputBoxReadTest = InputBoxFixture;

// A box, empty or with a typed line, is asked once; a longer text than the first read takes, three times, and
// comes back whole.
TEST_F(InputBoxReadTest, AReadAsksTheBoxOnceUnlessTheTextIsLong) {
  const HWND box = OpenRoomInputBox(L"InputQuestions");
  const long long before = client.InputAnswers(title).messages;
  bridge::ReadInputBoxText(box);
  EXPECT_EQ(client.InputAnswers(title).messages, before + 1);
  client.TypeDraft(title, L"سلام", 0, 0);
  bridge::ReadInputBoxText(box);
  EXPECT_EQ(client.InputAnswers(title).messages, before + 2);
  const std::wstring pasted(3000, L'ب');
  client.TypeDraft(title, pasted, 0, 0);
  EXPECT_EQ(bridge::ReadInputBoxText(box), pasted);
  EXPECT_EQ(client.InputAnswers(title).messages, before + 5);
}

// The program disables the box while it posts; the box answers as before.
TEST_F(InputBoxReadTest, ADisabledBoxReadsItsText) {
  const HWND box = OpenRoomInputBox(L"InputDisabled");
  client.TypeDraft(title, L"مسودة", 0, 0);
  EnableWindow(box, FALSE);
  EXPECT_EQ(bridge::ReadInputBoxText(box), L"مسودة");
  EnableWindow(box, TRUE);
}

TEST_F(InputBoxReadTest, NoBoxOrAClosedRoomsBoxReadsNothing) {
  EXPECT_EQ(bridge::ReadInputBoxText(nullptr), std::nullopt);
  const HWND box = OpenRoomInputBox(L"InputClosed");
  ASSERT_NE(box, nullptr);
  client.TypeDraft(title, L"مسودة", 0, 0);
  client.CloseRoom(title);
  EXPECT_EQ(bridge::ReadInputBoxText(box), std::nullopt);
}

}  // namespace
