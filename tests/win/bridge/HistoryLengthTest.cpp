// The history box's length as the program reads it from outside: one question to the box, in the character
// positions its text is read by, each paragraph end counted once.
#include <string>

#include "bridge/client/RoomLines.h"
#include "support/StandInFixture.h"

namespace {

// The box may give a paragraph end as CR LF; one position either way.
std::wstring OneCharacterEnds(std::wstring text) {
  for (auto at = text.find(L"\r\n"); at != std::wstring::npos; at = text.find(L"\r\n", at)) text.erase(at + 1, 1);
  return text;
}

class HistoryLengthTest : public StandInTest {
 protected:
  bridge::ClientHistoryText history;
};

// Each appended message ends where the length says, whatever its script, paragraphs or display lines; nothing
// stands past the length.
TEST_F(HistoryLengthTest, TheLengthIsWhereTheTextReadEnds) {
  const auto title = OpenAttachedRoom(L"Length");
  history.Attach(bridge::FindRoomHistory(title));
  ASSERT_NE(history.box(), nullptr);
  EXPECT_EQ(history.Length(), 0);
  std::wstring wrapped = L"alice:";
  while (wrapped.size() < 600) wrapped += L" wrapped";
  const std::wstring messages[] = {L"ali: salam", L"عمر: مرحبا بكم \u0671\u06E1",
                                   L"evil: look\rhere\r\rthere", wrapped, L"x"};
  std::wstring all;
  for (const std::wstring& message : messages) {
    const long before = history.Length();
    client.AddLine(title, message);
    const long after = history.Length();
    EXPECT_EQ(after - before, static_cast<long>(message.size()) + 1) << "a position a character and a paragraph end";
    const auto appended = history.Text(before, after);
    ASSERT_TRUE(appended.has_value());
    EXPECT_EQ(OneCharacterEnds(*appended), message + L"\r");
    EXPECT_EQ(history.Text(after, after + 1), std::wstring()) << "nothing past the length";
    all += message + L"\r";
  }
  const long length = history.Length();
  EXPECT_EQ(length, static_cast<long>(all.size()));
  EXPECT_EQ(OneCharacterEnds(history.Text(0, length).value_or(L"")), all);
}

// The box is asked once a length, and only the box followed: another room, or none, is read anew.
TEST_F(HistoryLengthTest, EachLengthIsOneAnswerOfTheBoxFollowed) {
  const std::wstring line = L"ali: salam";
  const long lineLength = static_cast<long>(line.size()) + 1;
  const auto first = OpenAttachedRoom(L"LengthFirst");
  const auto second = OpenAttachedRoom(L"LengthSecond");
  client.FillHistory(first, 50);
  client.AddLine(second, line);
  history.Attach(bridge::FindRoomHistory(first));
  const long long asked = client.Answers(first).messages;
  const long firstLength = history.Length();
  EXPECT_EQ(client.Answers(first).messages, asked + 1);
  client.AddLine(first, line);
  EXPECT_EQ(client.Answers(first).messages, asked + 1) << "the client's own appends are not answers";
  EXPECT_EQ(history.Length(), firstLength + lineLength);

  history.Attach(bridge::FindRoomHistory(second));
  EXPECT_EQ(history.Length(), lineLength);
  history.Attach(nullptr);
  EXPECT_EQ(history.Length(), 0);
  EXPECT_EQ(client.Answers(second).messages, 1);
}

}  // namespace
