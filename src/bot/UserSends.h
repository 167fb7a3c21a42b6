#pragma once
// What the user sends into the room through the client's input box. Nobody but the user types there, and the
// client empties the box as it sends: a box that held a text at one note and is empty at the next sent that text.
// Nothing else is a send: a box that comes to hold a text that does not go on from its last is an edit, and a box
// whose first text after it emptied is the text it emptied got back a cut. The program's own posts through the box
// cut the user's draft and put it back: the box as the post found it counts as a note, and the box as the post left
// it as no change of the user's. Another room chosen, all of this is forgotten.
//
// A line the reading tells as the user's is acted on as his request, whether a send of his is known or not; it
// completes the send it shows whole or goes on from, so that a copy of it later runs nothing. Text nobody can be
// told to have written runs as his only where it shows, whole, a send his box surely gave, read after the note
// that found it sent (the room is read at every note while the box holds a text, so a line read before its send
// was noted is no line of it). A send from the box may have been noted before his last keystroke: the lines that go
// on from its text by what one keystroke adds are its line as well as its own text, and of those it takes one only
// where exactly one showed within kCandidateSeconds of its note, once that time has passed. A send of his text from
// the program's own box is known to its end and shows at once. A client may show the line before it empties the box:
// a line of unclear text read while the box held the text, at most kEarlyLineSeconds before the note that found it
// sent, may be its line as well.
//
// What a send cannot give: a text typed and sent within one note (a paste and Enter) is never seen in the box; it is
// acted on only where the reading tells it as the user's own line. So is a line shown later than kCandidateSeconds
// after its box emptied, or read more than kEarlyLineSeconds before, and a line of which another line of unclear
// text could have been the user's. A draft the user empties by hand looks like a send, and is acted on only if its
// text shows as his line right then.
//
// What is kept is what the user sent, counted once: sends for kWaitSeconds, kKeptSends of them and kKeptCharacters
// of text; a text longer than that is not kept. A stranger's text never takes a send's room.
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
    Sent,     // it completes a send of his, or shows the text his box holds: his request, whatever posts wait
    Act,      // no send of it known (a paste and Enter): acted on as any line of his
    Nothing,  // its send was acted on already, where the reading could not tell it
  };
  // A chat message the reading tells as the user's.
  Verdict TellLine(const bridge::RoomMessage& line, double now);
  // A stretch whose messages could not be told apart: each send of the program's box that shows there whole, once,
  // as the message of his it shows; the box's sends note the lines that could be theirs (TakeDue).
  std::vector<bridge::RoomMessage> TakeShown(const bridge::RoomMessage& stretch, double now);
  // The box's sends whose time for lines of unclear text has passed and of which exactly one such line showed: to
  // act on now, as the messages of his that showed them. The client shows his lines in the order he sent them, so
  // a line a later send took is not an earlier one's, which waits for the later ones whose lines it may hold.
  std::vector<bridge::RoomMessage> TakeDue(double now);
  // Whether a line of unclear text may still be a send's, or the box holds a text that may be sent: the room is
  // then read at every note.
  bool Watching(double now) const;
  // The texts of the sends kept, for the reading (KnownOwnTexts.h); valid until the sends next change.
  void AddKnownTexts(std::vector<std::wstring_view>& texts) const;
  // The characters kept of what the user sent.
  std::size_t keptCharacters() const;

  // A send is kept so long after its note, to know its line and then its copies.
  static constexpr double kWaitSeconds = 30;
  // How long after a box's send its line may show in text nobody can be told apart, and how long before (a client
  // that shows the line first); what one keystroke adds to it at most (the lam-alef key types two characters); how
  // many lines that could be its are told apart at most.
  static constexpr double kCandidateSeconds = 1.5;
  static constexpr double kEarlyLineSeconds = 0.2;
  static constexpr std::size_t kKeystrokeCharacters = 2;
  static constexpr std::size_t kMostCandidates = 4;
  static constexpr std::size_t kKeptSends = 64;
  static constexpr std::size_t kKeptCharacters = 1 << 16;

 private:
  // A line of unclear text that may be a send's line, the first showing of its words, and when it was read.
  struct Candidate {
    bridge::RoomMessage line;
    double readAt;
  };
  struct Send {
    std::wstring text;  // paragraphs joined by CR LF; once acted on, the words of the line it was acted on as
    double at;          // the note that found it sent
    bool fromBox;       // noted from the input box: perhaps before the user's last keystroke
    bool acted = false;  // acted on where nobody could be told to have written its line
    // The lines of unclear text that may be its line; more than kMostCandidates of them: none can be told.
    std::vector<Candidate> candidates;
  };

  void OnSend(std::wstring_view text, double now, bool fromBox);
  // The box's first text since it emptied: the text it emptied, got back, was cut, not sent.
  void TakeBackCut(const std::wstring& text);
  void SetBox(std::optional<std::wstring> text);
  // Forgets the lines read while the box held its text longer ago than kEarlyLineSeconds.
  void ForgetEarlyLines(double now);
  // Whether nobody's text may still be send's line.
  static bool Open(const Send& send, double now);
  // The first send kept, waiting for its line or acted on as matches says, that line (a line's paragraphs from its
  // sender's words) shows as matches asks; of those waiting, one of which no line of unclear text showed first.
  template <class Matches>
  std::deque<Send>::iterator Find(bool acted, const std::vector<std::wstring_view>& line, Matches matches);
  // line, paragraphs [first, ...) of stretch, read now, may be the line of a box's send: noted among candidates.
  static void NoteCandidate(std::vector<Candidate>& candidates, const bridge::RoomMessage& stretch,
                            std::size_t first, std::vector<std::wstring_view> line, double now);
  // Whether two candidates are the same line of the room: its words, read at once.
  static bool SameLine(const Candidate& a, const Candidate& b);
  static bool SharesCandidate(const Send& a, const Send& b);
  void Bound();
  void Expire(double now);

  std::optional<std::wstring> box_;
  bool boxTold_ = false;  // a line told as his showed the box's text: its send is acted on already
  std::vector<Candidate> boxLines_;  // lines of unclear text read while the box held its text that may be its line
  std::deque<Send> sends_;
};

}  // namespace bot
