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
#include <string>
#include <string_view>
#include <vector>

namespace bot {

class OwnPostEchoes {
 public:
  // plainText: what the client was handed to post, at now (seconds).
  void Remember(std::wstring_view plainText, double now);
  // shown: a message of the user's own nick, whole, after his nick (RoomMessage::AfterSender). True when it shows a
  // post remembered in the last kWaitSeconds, which is then forgotten; the oldest such post first.
  // firstParagraphs (not 0): shown is only the first paragraphs, so many, of the message that showed the post.
  bool TakeBack(std::wstring_view shown, double now, std::size_t firstParagraphs = 0);
  // The posts remembered whole, for the reading (KnownOwnTexts.h); valid until the posts next change.
  void AddWholeTexts(std::vector<std::wstring_view>& texts) const;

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

}  // namespace bot
