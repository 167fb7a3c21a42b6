#pragma once
// The program's own posts on their way back. The client shows each post the program hands it as a message of
// the user's own nick; read back, that message is the program talking, not the user, and runs no step of the
// bot: otherwise a reply holding its trigger, or two own phrases answering each other, would post on every
// tick, and a welcome or a reply repeating a stranger's words would give him the user's commands.
//
// A post is known by its text as the client shows it, never by a mark added to it: each emoticon code may show
// as a picture, and a long post may be cut short, anywhere. Each post is taken back by one message at most, of
// the user's own nick; what the user types that merely begins like a recent post is the user's own line. Every
// post waits until it comes back, however many wait: one forgotten would come back as the user's line, and a
// welcome of a clone named "&..." would run his search. Only a post that has not come back long after any
// client's delay is forgotten (the client may never show it); the program posts at a bounded pace, so that
// bounds how many wait.
#include <cstddef>
#include <deque>
#include <span>
#include <string>
#include <string_view>

namespace bot {

class OwnPostEchoes {
 public:
  // plainText: what the client was handed to post, at now (seconds).
  void Remember(std::wstring_view plainText, double now);
  // body: a message of the user's own nick, whole, without its sender. True when it shows a post remembered in
  // the last kWaitSeconds, which is then forgotten; the oldest such post first.
  // firstParagraphs: body may be only the first paragraphs of the message that showed the post.
  bool TakeBack(std::wstring_view body, double now, bool firstParagraphs = false);
  // How many of paragraphs, from their first, show a post remembered whole as a line of the user's; 0 when none.
  std::size_t ShownWholeAt(std::span<const std::wstring_view> paragraphs, std::wstring_view ownNick) const;

  static constexpr double kWaitSeconds = 30;
  // The characters kept of a post: a longer post is known by its start.
  static constexpr std::size_t kKeptLength = 4096;

 private:
  struct Post {
    std::wstring text;
    bool whole;  // the text is the post's whole text, not its start
    double at;
  };
  // Forgets the posts made more than kWaitSeconds before now.
  void ForgetLongPast(double now);

  std::deque<Post> posts_;
};

// Whether body is how the client shows post: the same characters, each emoticon code of the post as the
// code or as one picture character, and body perhaps ending early (the client's cut) after at least
// kShortestCut characters of the post (not when mayBeCut is false). postWhole false: post is only the start of the
// post, and body may go on.
bool ShowsPost(std::wstring_view body, std::wstring_view post, bool postWhole = true, bool mayBeCut = true);
// The client cuts no post shorter than this.
inline constexpr std::size_t kShortestCut = 64;

}  // namespace bot
