#pragma once
// What the user sends into the room through the client's input box. Nobody but the user types there, and the
// client empties the box as it sends: a box that held a text at one note and is empty at the next sent that text,
// unless the client's own process set the clipboard at that note or the one before (a cut; a clipboard another
// program set cuts nothing). Nothing else is a send: a box that comes to hold another text is an edit. A box whose
// first text after it emptied is the text it emptied got it back (Undo, or pasted again): that send is taken back,
// yet a line of it may still come: told, it completes the send; in unclear text it runs only while read within
// kEarlyLineSeconds of the note that found it sent. A send taken back is sent again when the box sends the same
// text again, and forgotten once the box holds anything else. The program's own posts through the box cut the
// user's draft and put it back: the box as the post found it counts as a note, and the box as the post left it as
// no change of the user's. Another room chosen, the sends and the box are forgotten.
//
// A line the reading tells as the user's is acted on as his request, whether a send of his is known or not. It
// completes, in this order: a send waiting whose text it shows whole; else it is a post of the program's coming
// back; else a send taken back that it shows whole; else the box's text (the client showed his line before it
// emptied the box); else a copy of a send acted on already (it runs nothing); else the box's send it goes on from by
// what one keystroke adds (the box may have been noted before his last key).
//
// Text nobody can be told to have written runs as his only where a line of it equals, whole, the text of a send:
// one the box emptied, read within kLineSeconds of the note that found it sent, or one from the program's own box.
// It is handed back by the read that finds it: nothing waits to see what else shows. Sends of the same text take
// their lines in the order sent, one each. A pending post of the program's that shows whole there, longer than any
// send shown there, is the post's: its paragraphs complete nothing. A line read before its box emptied is his only
// where the client shows lines before it empties the box, which a told line showing the box's text proves: there
// the newest line of unclear text that shows the box's text, read at most kEarlyLineSeconds before the note that
// finds the box empty, is handed back by that note, and so is a told line of the box's text that a post of the
// program's in the same words took.
//
// What a send cannot give: a line that differs from what the box held by one character or more never runs from
// unclear text, nor one shown later than kLineSeconds after its box emptied; a text changed and sent within one
// note (a paste and Enter) is never seen whole in the box, so no text of the box's tells the reading where his
// message ends: only the program's own sends do. Those run only where the reading tells them as his. A draft the
// user empties by hand looks like a send: its exact text, shown in unclear text right then, runs.
//
// The box is read often enough that Enter after his last key and his first key after Enter fall in notes of their
// own while he types (NoteSeconds), and the room is read as often as a send of his may show in it (NoteReads).
// What is kept is what the user sent, counted once: sends for kWaitSeconds at most, kKeptSends of them and
// kKeptCharacters of text; a text longer than that is not kept. A stranger's text never takes a send's room.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bot/ClipboardState.h"
#include "bridge/roomtext/RoomMessage.h"

namespace bot {

class UserSends {
 public:
  using Lines = std::vector<bridge::RoomMessage>;

  // The input box's text at a note (nothing: the box cannot be read) and the clipboard read right after it, at now
  // (seconds); clipboardText is asked only when another program's change fell beside the box emptying. Returns the
  // lines of the user's to act on now: a line read right before the note that found its box sent.
  Lines NoteInputBox(const std::optional<std::wstring>& text, const ClipboardState& clipboard, double now,
                     const ClipboardTextReader& clipboardText = {});
  // A post of the program's through the input box: the box held before as the post found it, and after once the
  // post had put the draft back (nothing: it could not be read). The post borrows the clipboard: it is read afresh
  // at the next note.
  Lines NoteProgramsPost(std::wstring_view before, const std::optional<std::wstring>& after, double now);
  // The user's own text, sent through the program.
  void Sent(std::wstring_view text, double now);
  // Another room is chosen: its box and sends are none of this room's. What the client was seen to do holds.
  void NewRoom();

  enum class Verdict {
    Sent,     // it completes a send of his, or shows the text his box holds: his request
    Act,      // no send of it known (a paste and Enter): acted on as any line of his
    Nothing,  // a post of the program's coming back, or a copy of a send acted on already
  };
  // A chat message the reading tells as the user's; ownPostComingBack asks (and takes back) whether it is a post of
  // the program's.
  Verdict TellLine(const bridge::RoomMessage& line, double now, const std::function<bool()>& ownPostComingBack);
  // A stretch whose messages could not be told apart, with the texts of the program's posts still on their way
  // back: the lines of it that show a send of his whole, each once, as the messages of his they are.
  Lines TakeShown(const bridge::RoomMessage& stretch, std::span<const std::wstring_view> pendingPosts, double now);

  // How long until the next note of the box: short while he types (the box changed in the last kTypingSeconds) or
  // a send of the box waits for its line.
  double NoteSeconds(double now) const;
  // What a note at now reads of the room, which was last read (or its length noted) at roomNotedAt: all that came,
  // at every note, while a line of a send of his may still show in it (a line read alone is told as his); all that
  // came every kDraftSeconds while the box holds a text, where the client shows his line before it empties the box;
  // otherwise every kLengthSeconds, so that messages between two ticks are told apart: all that came while the box
  // holds a text, only the history's length while it holds none. A read is due when the next note would come more
  // than half a note later than its pace allows.
  enum class RoomRead { None, Length, Whole };
  RoomRead NoteReads(double now, double roomNotedAt) const;
  // The texts the reading may end his messages with (KnownOwnTexts.h): the program's own sends, whose whole text
  // is known, never the box's, which a paste and Enter within one note may have made longer; valid until the sends
  // next change.
  void AddKnownTexts(std::vector<std::wstring_view>& texts) const;
  // The characters kept of what the user sent.
  std::size_t keptCharacters() const;

  // A send is kept so long after its note at most, to know its line and then its copies.
  static constexpr double kWaitSeconds = 30;
  // How long after a box's send its line may show in text nobody can be told apart, and how long before (a client
  // that shows the line first) or after a send taken back; what one keystroke adds at most (the lam-alef key types
  // two characters).
  static constexpr double kLineSeconds = 1.5;
  static constexpr double kEarlyLineSeconds = 0.2;
  static constexpr std::size_t kKeptCharacters = 1 << 16;
  static constexpr std::size_t kKeystrokeCharacters = 2;
  static constexpr std::size_t kKeptSends = 64;
  // The notes' pace: every 5 ms while he types or a send waits, so that his Enter and his next key each fall in a
  // note of their own; every 25 ms otherwise, which needs no finer steps of the system's timer. The room is read, or
  // its length noted, every 50 ms while no send waits for its line (every 10 ms while a draft stands in a client
  // that shows lines first).
  static constexpr double kTypingSeconds = 2;
  static constexpr double kTypingNoteSeconds = 0.005;
  static constexpr double kIdleNoteSeconds = 0.025;
  static constexpr double kDraftSeconds = 0.010;
  static constexpr double kLengthSeconds = 0.050;

 private:
  // One send of the user's and where it stands:
  //   Waiting    text: what was sent (paragraphs joined by CR LF); at: the note that found it sent (or the program's
  //              send). Its line may still come: told, or in unclear text while Open.
  //   Shown      text: the words of the line of unclear text it was acted on as; at: as when Waiting. A line equal
  //              to it later is a copy and runs nothing.
  //   TakenBack  text: what the box emptied and got back; at: as when Waiting. Its line told completes it; in
  //              unclear text only while Open. Waiting again (at the note) when the box sends the same text again;
  //              forgotten when the box holds anything else.
  // A send whose line is told is done with and forgotten.
  enum class State { Waiting, Shown, TakenBack };
  enum class Origin { Box, Program };
  struct Send {
    State state;
    Origin origin;
    std::wstring text;
    double at;
  };
  // A line of unclear text that showed the box's text, and when it was read.
  struct EarlyLine {
    bridge::RoomMessage line;
    double readAt;
  };
  // The input box as the notes saw it.
  struct InputBox {
    std::optional<std::wstring> text;  // at the last note; nothing: not read
    double changedAt = -kTypingSeconds - 1;  // the note that saw it change
    bool told = false;  // a told line showed its text: its send is done with already
    std::optional<EarlyLine> earlyLine;  // the newest line read while it held its text that may be its send's
    // It holds text from now on: what was known of the text before goes with it.
    void Holds(const std::optional<std::wstring>& now);
    bool HoldsText() const;
    bool Empty() const { return !text || text->empty(); }
  };
  // The clipboard as the notes saw it: a change by the client's own process at this note or the one before may be
  // the box's cut; one by another program is a cut only where the clipboard holds the emptied text (a manager that
  // takes the cut over).
  struct Clipboard {
    std::optional<std::uint32_t> sequence;  // at the last note; nothing: read afresh
    bool movedBefore = false, byClientBefore = false;  // at the note before the last
    bool moved = false, byClient = false;              // at the last note
    void Note(const ClipboardState& state);
    void Forget();
    // Whether the box emptied of text at this note was cut.
    bool Cut(const std::wstring& text, const ClipboardTextReader& clipboardText) const;
  };

  // Forgets what time has left behind: sends past kWaitSeconds, the box's sends whose line did not show in time.
  void MoveTo(double now);
  void BoxSent(double now, Lines& due);
  void BoxHolds(const std::wstring& text);
  void Add(Send send);
  // Whether a line of unclear text may still be the send's.
  static bool Open(const Send& send, double now);
  // Whether its line may still come, told or not: the room is then read at every note, so his line is read alone.
  static bool LineMayCome(const Send& send, double now);
  bool AnyLineMayCome(double now) const;
  // The first send in the given state whose text the line (its paragraphs, the first from its sender's words) shows,
  // as `shows` tells.
  template <class Shows>
  std::deque<Send>::iterator Find(State state, std::span<const std::wstring_view> line, Shows shows);
  void Bound();

  InputBox box_;
  Clipboard clipboard_;
  // A told line showed the box's text before the box emptied: this client shows a line first, and a line of unclear
  // text read right before the box empties may be his.
  bool clientShowsFirst_ = false;
  std::deque<Send> sends_;
};

}  // namespace bot
