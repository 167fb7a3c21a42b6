#pragma once
// What the user sends into the room through the client's input box. Nobody but the user types there, and the
// client empties the box as it sends: a box that held a text at one note and is empty at the next sent that text.
// The program's own posts through the box cut the user's draft and put it back between two notes, and are told
// apart by ForgetInputBox.
//
// Each send is acted on once, when it shows in the room: where the reading tells it as the user's message, or,
// where the reading cannot tell whose text it is, where it shows whole as a line of his. A line read before its
// send was noted (a client that shows the line before it empties the box) is paired with the send once it is.
//
// What a send cannot give: a text typed and sent within one note (a paste and Enter) is never seen in the box; it
// is acted on only where the reading tells it as the user's own line. A draft the user empties by hand looks like
// a send, and is acted on only if its text then shows as his line.
#include <cstddef>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace bot {

class UserSends {
 public:
  // The input box's text at a note (nothing: the box cannot be read), at now (seconds).
  void NoteInputBox(const std::optional<std::wstring>& text, double now);
  // The program used the input box (it cuts the user's draft and puts it back): what it held tells nothing now.
  void ForgetInputBox() { box_.reset(); }
  // The user's own text, sent through the program.
  void Sent(std::wstring_view text, double now);

  // A message the reading tells as the user's; body: its text after his nick and ": ". Whether to act on it: not
  // when its send was acted on already, where the reading could not tell it.
  bool ActOnTold(std::wstring_view body, double now);
  // Paragraphs whose messages could not be told apart: each send that shows there whole as a line of the user's,
  // once, as the paragraphs that show it.
  std::vector<std::wstring> TakeShown(std::span<const std::wstring_view> paragraphs, std::wstring_view ownNick,
                                      double now);
  // Sends noted after their line was read where nobody could be told to have written it: to act on now, as the
  // paragraphs that showed them.
  std::vector<std::wstring> TakeDue();
  // Whether a send waits for its line.
  bool Waiting() const;
  // How many of paragraphs, from their first, show a send whole as a line of the user's; 0 when none.
  std::size_t ShownAt(std::span<const std::wstring_view> paragraphs, std::wstring_view ownNick) const;
  // The first of paragraphs after their first where a send shows whole as a line of the user's; 0 when none.
  std::size_t LaterShownAt(std::span<const std::wstring_view> paragraphs, std::wstring_view ownNick) const;

  // A send not shown by then is forgotten; a line read before its send was noted waits so long for it; sends and
  // lines kept at most.
  static constexpr double kWaitSeconds = 30;
  static constexpr double kLineSeconds = 5;
  static constexpr std::size_t kKept = 256;

 private:
  struct Send {
    std::wstring text;  // paragraphs joined by CR LF
    std::size_t paragraphs;
    double typedAt;     // the last note that saw it in the box: its line shows after that
    bool acted;         // acted on where the reading could not tell it: its told line runs nothing
  };
  struct Line {
    std::wstring text;   // the line's text after the user's nick, and any paragraphs after it
    std::wstring shown;  // read where nobody could be told: the paragraphs as the room showed them
    double at;
    bool told;           // told as the user's and acted on; otherwise read where nobody could be told
  };

  void OnSend(std::wstring_view text, double typedAt, double now);
  void Expire(double now);

  std::optional<std::wstring> box_;
  double boxAt_ = 0;
  std::deque<Send> sends_;
  std::deque<Line> lines_;
  std::vector<std::wstring> due_;
};

}  // namespace bot
