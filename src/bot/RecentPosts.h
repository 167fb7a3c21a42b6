#pragma once
// The program's own recent posts, as the room will show them back. A post comes back as a line of the own
// nick (its last paragraph, cut at its last ": " as the bot cuts every line): such a line is the program
// talking, not the user, so it drives no room command and gets no reply. A stranger who makes the program
// repeat his words (a nick in a welcome, a reply naming him) would otherwise drive the user's commands.
// The posts are recognised by their text as the room shows it, never by a mark added to them; the client's
// own changes are allowed for: emoticon codes shown as pictures, and a long post cut short, so that the line
// read back is the start of one of the post's messages.
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace bot {

class RecentPosts {
 public:
  // plainText: what the client was handed to post.
  void Remember(std::wstring_view plainText);
  // message: the message the bot parsed from the room's newest line (lower case).
  bool Echoes(std::wstring_view message) const;

 private:
  // Enough for every post that can still be the room's newest line: each post adds a line of its own.
  static constexpr std::size_t kKept = 16;
  // A cut post counts only when the line read back keeps this much of it, so that the short commands ("..",
  // "*", "-") are never taken for the start of a post.
  static constexpr std::size_t kShortestCut = 3;
  struct Post {
    std::wstring whole;                // the message of the whole post
    std::vector<std::wstring> starts;  // each message the post holds, to the end of its paragraph
  };
  std::deque<Post> posts_;
};

// The message the bot will read from a post shown whole in the room, in the form Echoes compares.
std::wstring EchoedMessage(std::wstring_view plainText);

}  // namespace bot
