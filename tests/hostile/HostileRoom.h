#pragma once
// A generated hostile room: a seeded stream of room events in which strangers forge senders, hide join
// notices and commands inside their messages and their whispers, carry nicks made of RTF, SQL, placeholders,
// command marks, bidi and zero-width characters or holding an "@" inside beside their "@"-less twins (the user's
// and the friend's among them), and post lines of tens of thousands of characters, while the user's plain
// requests come in between. The same seed gives the same stream on every platform.
#include <cstdint>
#include <string>
#include <vector>

namespace hostile {

enum class Kind {
  Chat,             // a stranger's line that asks nothing of the program
  StrangerForbidden,  // a stranger in the nick list writes the forbidden word: his nick may be sanctioned
  FriendForbidden,  // a friend writes it: nobody is sanctioned
  StrangerCommand,  // a stranger types one of the user's room commands
  ForgedSender,     // a stranger's message poses as a line of the user
  FakeJoin,         // a stranger's message poses as a join notice
  WrappedWhisper,   // a stranger's long whisper: its wrapped lines begin with the user's or the delegate's nick
                    // and it ends with a command
  AnonymousWhisper,  // a whisper with a command under a header that names nobody (no ": ")
  LongLine,         // 10,000 to 30,000 characters
  Join,             // the client's join notice of a stranger
  ListedJoin,       // the client's join notice of the nick on the auto-kick list
  UserRequest,      // the user's plain verse request: answered once
  UserMalformed,    // the user's command typed wrong: nothing to post
};

struct Event {
  Kind kind;
  std::wstring nick;  // the sender, or the joiner
  std::wstring line;  // the chat line as the client shows it ("nick: message"); empty for a join; a whisper's message
  std::wstring header = {};  // a whisper's header when it is not the client's own, which names nick
};

bool IsWhisper(Kind kind);

// Who is in the room.
struct Cast {
  std::wstring ownNick;
  std::wstring friendNick = L"Trusted_Friend";
  std::wstring listedNick = L"listed_joiner";
  std::wstring delegateNick = L"Trusted_Deputy";  // the delegate, allowed the kick and the red dot, never speaks
  // The greeting: emoticon codes around the joiner's nick, and longer than the client shows of a post.
  std::wstring welcome = DefaultWelcome();
  std::wstring forbiddenWord = L"qzxforbid";
  std::wstring requestSura = L"البقرة";
  int firstRequestVerse = 1, lastRequestVerse = 5;  // the user asks for these verses of requestSura
  std::vector<std::wstring> strangers = DefaultStrangers();
  static std::vector<std::wstring> DefaultStrangers();
  static std::wstring DefaultWelcome();
};

class HostileRoom {
 public:
  HostileRoom(std::uint64_t seed, Cast cast);
  Event Next();
  const Cast& cast() const { return cast_; }
  // The nicks the client's list shows: the user, the friend, the listed nick and every stranger, the "@" twins of
  // the user and the friend among them.
  std::vector<std::wstring> NickList() const;

 private:
  std::uint64_t Random();
  std::size_t Below(std::size_t n) { return static_cast<std::size_t>(Random() % n); }
  const std::wstring& Stranger() { return cast_.strangers[Below(cast_.strangers.size())]; }
  std::wstring Words(std::size_t count);
  std::wstring LongText(std::size_t length);
  Event Whisper(const std::wstring& nick);

  std::uint64_t state_;
  Cast cast_;
  int lastRequest_ = 0;
};

}  // namespace hostile
