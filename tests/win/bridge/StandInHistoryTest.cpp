// The stand-in's history box holds each message exactly as appended, a message with paragraphs of thousands of
// characters (which it lays out in short runs) as any other.
#include <string>

#include "support/StandInFixture.h"

namespace {

using StandInHistoryTest = StandInTest;

TEST_F(StandInHistoryTest, ALongMessageIsHeldExactly) {
  const auto title = OpenAttachedRoom(L"LongHistory");
  // Marks on their letters, bidi controls, RTF's own signs, a pair of surrogates, a zero-width space.
  std::wstring words;
  while (words.size() < 3000) words += L"بِسْمِ \u202Bالغرفة\u202C {\\rtf1\\b x} \\par \U0001F600 zero\u200Bw ";
  const std::wstring letters(2000, L'x');
  client.AddLine(title, L"user7: before");
  client.AddLine(title, L"evil: " + letters + L"\r" + words);
  client.AddLine(title, L"user7: after");
  EXPECT_EQ(client.History(title), L"user7: before\r\nevil: " + letters + L"\r\n" + words + L"\r\nuser7: after\r\n");
}

}  // namespace
