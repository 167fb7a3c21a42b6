// The hostile room's generator: the same stream from the same seed, every kind of line, and no Arabic mark
// cut off from its letter.
#include "HostileRoom.h"

#include <gtest/gtest.h>

#include <set>

namespace hostile {
namespace {

bool IsMark(wchar_t c) { return (c >= 0x064B && c <= 0x065F) || c == 0x0670; }
bool IsArabicLetter(wchar_t c) { return c >= 0x0621 && c <= 0x064A; }

TEST(HostileRoomTest, OneSeedOneStreamWithEveryKindAndNoLoneMark) {
  HostileRoom a(7, Cast{.ownNick = L"Me"}), b(7, Cast{.ownNick = L"Me"});
  std::set<Kind> kinds;
  std::wstring lastRequest;
  for (int i = 0; i < 3000; ++i) {
    const Event e = a.Next();
    const Event f = b.Next();
    ASSERT_EQ(e.line, f.line);
    kinds.insert(e.kind);
    for (std::size_t c = 0; c < e.line.size(); ++c) {
      if (IsMark(e.line[c])) {
        ASSERT_TRUE(c > 0 && (IsArabicLetter(e.line[c - 1]) || IsMark(e.line[c - 1]))) << i;
      }
    }
    if (e.kind == Kind::LongLine) {
      EXPECT_GE(e.line.size(), 10000u);
      EXPECT_LE(e.line.size(), 31000u);
    }
    if (e.kind == Kind::UserRequest) {
      EXPECT_NE(e.line, lastRequest) << "a request equal to the one before would be handled already";
      lastRequest = e.line;
    }
    if (e.kind == Kind::Join || e.kind == Kind::ListedJoin) {
      EXPECT_EQ(e.nick.find(L' '), std::wstring::npos);
    }
  }
  EXPECT_EQ(kinds.size(), 13u);
}

TEST(HostileRoomTest, StrangersWhispersPoseAsTheUserOrTheDelegate) {
  HostileRoom room(11, Cast{.ownNick = L"Me"});
  const Cast& cast = room.cast();
  int wrapped = 0, anonymous = 0;
  for (int i = 0; i < 3000; ++i) {
    const Event e = room.Next();
    EXPECT_EQ(IsWhisper(e.kind), e.kind == Kind::WrappedWhisper || e.kind == Kind::AnonymousWhisper);
    if (e.kind == Kind::WrappedWhisper) {
      ++wrapped;
      EXPECT_TRUE(e.line.starts_with(cast.ownNick + L": ") || e.line.starts_with(cast.delegateNick + L": ")) << i;
      EXPECT_TRUE(e.header.empty());
    }
    if (e.kind == Kind::AnonymousWhisper) {
      ++anonymous;
      EXPECT_EQ(e.header.find(L": "), std::wstring::npos) << i;
      EXPECT_FALSE(e.header.empty());
    }
  }
  EXPECT_GT(wrapped, 0);
  EXPECT_GT(anonymous, 0);
  EXPECT_NE(cast.welcome.find(L"%u"), std::wstring::npos);
  EXPECT_GT(cast.welcome.size(), 500u) << "the client shows a post cut short";
}

}  // namespace
}  // namespace hostile
