#pragma once
// What the user sends into the room through the client's input box. Nobody but the user types there, and the
// client empties the box as it sends: a box that held a text at one note and is empty at the next sent that text.
// One that holds another text, not one that goes on from it, may have sent it too (the user began his next line
// before the note): like every send, it is acted on only if its line shows. The program's own posts through the
// box cut the user's draft and put it back: the box as the post found it counts as a note, and the box as the post
// left it as no change of the user's.
//
// Each send is a request of its own, however close to another, and is acted on once, where its line shows: where
// the reading tells it as the user's message, or, where the reading cannot tell whose text it is, where it shows
// whole as a line of his after the first note that saw its text. A line read while the box still held its text (a
// client that shows the line before it empties the box) is paired with the send once it is noted: the first such
// line, or the one the reading tells as his. Once a send's line was told or acted on, a later copy of it runs
// nothing. A send noted within a note of the user's last keystroke may be shorter than its line: when no line shows
// it whole for kLongerLineSeconds, the line of his that goes on from it by the fewest characters is its line.
//
// What a send cannot give: a text typed and sent within one note (a paste and Enter) is never seen in the box; it
// is acted on only where the reading tells it as the user's own line. A draft the user empties by hand looks like
// a send, and is acted on only if its text then shows as his line.
//
// What is kept for pairing is bounded: sends for kWaitSeconds and kKeptSends, one line only while the box holds
// its text, and kKeptCharacters of all.
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/RoomMessage.h"

namespace bot {

class UserSends {
 public:
  // The input box's text at a note (nothing: the box cannot be read), at now (seconds).
  void NoteInputBox(const std::optional<std::wstring>& text, double now);
  // A post of the program's through the input box: the box held before as the post found it, and after once the
  // post had put the draft back (nothing: it could not be read).
  void NoteProgramsPost(std::wstring_view before, const std::optional<std::wstring>& after, double now);
  // The user's own text, sent through the program.
  void Sent(std::wstring_view text, double now);

  enum class Verdict {
    Act,      // no send of it known (a paste and Enter): acted on as any line of his
    ActSent,  // its send's line: a request of its own
    Nothing,  // its send was acted on already, where the reading could not tell it
  };
  // A chat message the reading tells as the user's.
  Verdict TellLine(const bridge::RoomMessage& line, double now);
  // A stretch whose messages could not be told apart: each send that shows there as a line of the user's, once, as
  // the message of his it shows.
  std::vector<bridge::RoomMessage> TakeShown(const bridge::RoomMessage& stretch, double now);
  // Sends whose line came before them, or was found to be theirs since: to act on now, as the messages of his that
  // showed them.
  std::vector<bridge::RoomMessage> TakeDue();
  // Whether a send waits for its line.
  bool Waiting() const;
  // The texts of the sends kept, for the reading (KnownOwnTexts.h); valid until the sends next change.
  void AddKnownTexts(std::vector<std::wstring_view>& texts) const;
  // The characters kept for pairing.
  std::size_t keptCharacters() const;

  // A send is kept so long for its line, and after it to know its copies; one whose line does not show whole takes
  // the line that goes on from it once so long has passed.
  static constexpr double kWaitSeconds = 30;
  static constexpr double kLongerLineSeconds = 0.5;
  static constexpr std::size_t kKeptSends = 64;
  static constexpr std::size_t kKeptCharacters = 1 << 16;

 private:
  enum class State { Waiting, Acted, Told };
  struct Send {
    std::wstring text;                     // paragraphs joined by CR LF
    std::vector<std::wstring> paragraphs;  // of text; once its line is known, of its line
    double firstSeen;  // the first note that saw the box hold its text: its line shows after that
    double at;         // the note that found it sent
    bool sure;         // the box emptied, or the program sent it; otherwise the box came to hold another text
    State state = State::Waiting;
    std::optional<bridge::RoomMessage> longer;  // the line of his read since that goes on from its text
    std::size_t longerBy = 0;                   // ... by so many characters
  };
  // A line of the user's read while the box held its text: its send is coming.
  struct Line {
    bridge::RoomMessage shown;  // where it showed
    bool told;                  // told as his and acted on; otherwise read where nobody could be told
    double at;
  };

  void OnSend(std::wstring_view text, double firstSeen, double now, bool sure);
  // send's line is shown (its paragraphs from the user's words): it is acted on, or was told.
  static void Pair(Send& send, State state, const std::vector<std::wstring_view>& shown);
  // The oldest waiting send that shown (a line's paragraphs from its sender's words) shows whole.
  Send* WaitingShownBy(const std::vector<std::wstring_view>& shown, double now);
  // Whether shown shows the box's text whole: its send is coming.
  bool BoxShows(const std::vector<std::wstring_view>& shown) const;
  // The send acted on already (toldToo: or whose line was told) whose line shown shows: a copy of its line.
  Send* ActedShownBy(const std::vector<std::wstring_view>& shown, bool toldToo);
  // The line (paragraphs [first, first + shown.size()) of stretch) goes on from the text of a waiting send: the
  // send keeps it if it goes on by fewer characters than the line it keeps.
  void OfferLonger(const bridge::RoomMessage& stretch, std::size_t first, const std::vector<std::wstring_view>& shown);
  // Waiting sends that have kept a longer line for kLongerLineSeconds take it.
  void TakeLonger(double now);
  void SetBox(std::optional<std::wstring> text, double now);
  void Bound();
  void Expire(double now);

  std::optional<std::wstring> box_;
  std::vector<std::wstring> boxParagraphs_;  // of box_
  double boxSince_ = 0;  // the first note that saw the box hold box_
  std::deque<Send> sends_;
  std::optional<Line> line_;  // read while the box held its text
  std::vector<bridge::RoomMessage> due_;
};

}  // namespace bot
