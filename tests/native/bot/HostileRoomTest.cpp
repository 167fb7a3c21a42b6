// The hostile room's generator: the same stream from the same seed, every kind of line, and no Arabic mark
// cut off from its letter.
#include "HostileRoom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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

// Each nick with an "@" inside (an operator's "@" stands only in front) has its "@"-less twin in the room, the
// user and the friend among the twins, and writes the forbidden word in the stream.
TEST(HostileRoomTest, NicksWithAnAtInsideStandBesideTheirTwinsAndWriteTheForbiddenWord) {
  HostileRoom room(11, Cast{.ownNick = L"Me_User"});
  const std::vector<std::wstring> nicks = room.NickList();
  const auto withoutAt = [](std::wstring nick) {
    std::erase(nick, L'@');
    return nick;
  };
  std::set<std::wstring> withAt;
  for (const std::wstring& nick : nicks) {
    if (nick.find(L'@', 1) == std::wstring::npos) continue;
    withAt.insert(nick);
    // The twin may be an operator, shown with his "@" in front.
    EXPECT_EQ(std::ranges::count_if(nicks, [&](const std::wstring& other) {
                return other != nick && withoutAt(other) == withoutAt(nick);
              }),
              1);
  }
  EXPECT_TRUE(withAt.contains(L"M@e_User"));
  EXPECT_TRUE(withAt.contains(L"T@rusted_Friend"));
  std::set<std::wstring> forbidding;
  for (int i = 0; i < 5000; ++i) {
    const Event e = room.Next();
    if (e.kind == Kind::StrangerForbidden && withAt.contains(e.nick)) forbidding.insert(e.nick);
  }
  EXPECT_EQ(forbidding, withAt);
}

}  // namespace
}  // namespace hostile
