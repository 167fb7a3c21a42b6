#pragma once
// The program's own recent posts, as the room will show them back. A post comes back as a line of the own
// nick (its last paragraph, cut at its last ": " as the bot cuts every line): such a line is the program
// talking, not the user, so it drives no room command and gets no reply. A stranger who makes the program
// repeat his words (a nick in a welcome, a reply naming him) would otherwise drive the user's commands.
// The posts are recognised by their text as the room shows it, never by a mark added to them.
#include <deque>
#include <string>
#include <string_view>

namespace bot {

class RecentPosts {
 public:
  // plainText: what the client was handed to post, as the room will show it.
  void Remember(std::wstring_view plainText);
  // message: the message the bot parsed from the room's newest line (lower case).
  bool Echoes(std::wstring_view message) const;

 private:
  // Enough for every post that can still be the room's newest line: each post adds a line of its own.
  static constexpr std::size_t kKept = 16;
  std::deque<std::wstring> messages_;
};

// The message the bot will read from a post shown in the room, in the form Echoes compares.
std::wstring EchoedMessage(std::wstring_view plainText);

}  // namespace bot
