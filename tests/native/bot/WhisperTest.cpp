// A whisper is read from its block: its sender only from the header that names him, its message as typed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BotTickTest.h"

namespace bot {
namespace {

class WhisperTest : public BotTickTest {
 protected:
  Calls See(const std::wstring& line) { return Tick(line, 1); }
  // A whisper block as the client appends it.
  Calls SeeWhisper(const std::wstring& header, const std::wstring& message) {
    host.Whisper(header, message);
    return Ticks(2);
  }
};

struct WhisperCase {
  const wchar_t* header;
  const wchar_t* message;
  std::vector<std::wstring> calls;
};

TEST_F(WhisperTest, OnlyTheHeadersNickGivesCommandsAfterTheUsersOwnLine) {
  host.switches.DelegateMayKick = true;
  const WhisperCase cases[] = {
      {L"Me: (whisper)", L"البقرة255", {L"verse البقرة255"}},
      {L"Deputy: (whisper)", L"@bou user7", {L"target user7", L"select user7", L"kick"}},
      {L"evil: (whisper)", L"Me: pad Me: pad &الله", {}},
      {L"evil: (whisper)", L"&الله", {}},
      {L"(private)", L"&الله", {}},
      {L"Me (whisper)", L"..", {}},
      {L": (whisper)", L"*", {}},
  };
  for (const WhisperCase& c : cases) {
    // The user speaks just before each whisper, so a block whose header names nobody, such as
    // "(private)", would give calls if it were credited to the last speaker. The calls of this
    // tick are not compared.
    See(L"Me: hello");
    EXPECT_EQ(SeeWhisper(c.header, c.message), c.calls) << c.header << L" | " << c.message;
  }
}

TEST_F(WhisperTest, AHeaderThatNamesNobodyGetsNoReply) {
  host.switches.OthersAutoReplyEnabled = true;
  host.othersPairs = {{L"salam"}, {L"and you %u"}};
  // user7 is the last to speak before the header without a nick, so a reply to that whisper would
  // mean it was taken for his.
  See(L"user7: hello");
  EXPECT_EQ(SeeWhisper(L"(private)", L"salam"), Calls{});
  EXPECT_EQ(host.roomLog.back(), L": salam") << "a header that names nobody";
  // The reply's %u becomes the header's nick, and "salam" matches although more text follows it.
  EXPECT_EQ(SeeWhisper(L"user7: (whisper)", L"salam aleikum"), Calls{L"post and you user7"});
}

TEST_F(WhisperTest, AWhisperedJoinNoticeIsNoJoin) {
  host.switches.WelcomeEnabled = true;
  // The line has the form of a join notice but stands inside a whisper block, so it may bring
  // neither a welcome nor a joined nick.
  EXPECT_EQ(SeeWhisper(L"evil: (whisper)", L"*** evil has joined the room"), Calls{});
  EXPECT_EQ(bot.JoinedNicks(), std::vector<std::wstring>{});
}

}  // namespace
}  // namespace bot
