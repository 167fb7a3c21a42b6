/*
 * Works out which room lines come from sends already known, by matching them against a queue of
 * sends. NoteInputBox infers a send when the input box empties without a cut, and Sent records the
 * program's own; TellLine and TakeShown then match lines to the queue. A send is Waiting,
 * TakenBack when its text returned to the box, or Shown once its line was handed out. The queue
 * runs from oldest to newest, and the times passed in must not go backwards, because MoveTo drops
 * sends by their age.
 */
#include "bot/UserSends.h"

#include <algorithm>
#include <utility>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/ShownText.h"

namespace bot {

namespace {

// The paragraphs of message from paragraph first, the first from its sender's words, at most count of them, into
// line.
void LineFrom(const bridge::RoomMessage& message, std::size_t first, std::size_t count,
              std::vector<std::wstring_view>& line) {
  line.clear();
  for (std::size_t i = first; i < message.paragraphs.size() && line.size() < count; ++i)
    line.push_back(i == first ? message.Words(i) : message.Paragraph(i));
}

// Empty text counts as blank too; a tab does not.
bool Blank(std::wstring_view text) { return text.find_first_not_of(L" \r\n") == std::wstring_view::npos; }

bool Whole(std::span<const std::wstring_view> line, std::wstring_view text) {
  return bridge::ShowsWhole(line, bridge::SplitParagraphs(text));
}

// The characters of a text's paragraphs joined by CR LF: how long a send or a post shows, whatever ends it.
std::size_t ShownLength(std::span<const std::wstring_view> paragraphs) {
  // Paragraphs of 4, 0 and 5 characters give 2 * 2 + 9 = 13. The test for none keeps size() - 1
  // from wrapping round.
  std::size_t length = paragraphs.empty() ? 0 : 2 * (paragraphs.size() - 1);
  for (std::wstring_view paragraph : paragraphs) length += paragraph.size();
  return length;
}

}  // namespace

// told and earlyLine speak of the text held until now, so they end with it. No value means the
// box's text is not known.
void UserSends::InputBox::Holds(const std::optional<std::wstring>& now) {
  text = now;
  told = false;
  earlyLine.reset();
}

bool UserSends::InputBox::HoldsText() const { return text && !Blank(*text); }

// Remembers the change of this note and of the one before, for Cut. The first note has no earlier
// sequence to compare with and never counts as a change: sequences 7, 7, 8 give a change only at
// the third.
void UserSends::Clipboard::Note(const ClipboardState& state) {
  movedBefore = moved;
  byClientBefore = byClient;
  moved = sequence && *sequence != state.sequence;
  byClient = moved && state.setByClient;
  sequence = state.sequence;
}

void UserSends::Clipboard::Forget() { *this = Clipboard(); }

// A cut sets the clipboard, then empties the box: the change may fall in the note before the emptied box's.
bool UserSends::Clipboard::Cut(const std::wstring& text, const ClipboardTextReader& clipboardText) const {
  // With no clipboard change in the last two notes, the box was not emptied by a cut.
  if (!moved && !movedBefore) return false;
  if ((moved && byClient) || (movedBefore && byClientBefore)) return true;
  // Only another program set it since: no cut, unless it took the cut over and holds the emptied text (or it cannot
  // be asked).
  if (!clipboardText) return true;
  const std::optional<std::wstring> held = clipboardText();
  // Both sides are joined the same way first, so a different style of line break does not hide a
  // match.
  return held && bridge::JoinedParagraphs(*held) == bridge::JoinedParagraphs(text);
}

void UserSends::MoveTo(double now) {
  // Open alone would not do as the test: a Shown or TakenBack send must outlast its open time, so
  // that TellLine can still recognise its line. Only a box's waiting send goes early.
  std::erase_if(sends_, [&](const Send& s) {
    return now - s.at > kWaitSeconds || (s.state == State::Waiting && s.origin == Origin::Box && !Open(s, now));
  });
  if (box_.earlyLine && now - box_.earlyLine->readAt > kEarlyLineSeconds) box_.earlyLine.reset();
}

// Says whether TakeShown may give a line to this send. A waiting send of the program's stays open
// until MoveTo drops it for age.
bool UserSends::Open(const Send& send, double now) {
  switch (send.state) {
    case State::Waiting:
      return send.origin == Origin::Program || now - send.at <= kLineSeconds;
    case State::TakenBack:
      return now - send.at <= kEarlyLineSeconds;
    case State::Shown:
      break;
  }
  return false;
}

UserSends::Lines UserSends::NoteInputBox(const std::optional<std::wstring>& text, const ClipboardState& clipboard,
                                         double now, const ClipboardTextReader& clipboardText) {
  MoveTo(now);
  clipboard_.Note(clipboard);
  Lines due;
  if (!text || !box_.text || *text == *box_.text) {
    // Reached with a difference only when one of the two texts is unknown, from which no send can
    // be inferred. An unchanged text is not set again, as Holds would lose told and earlyLine.
    if (text != box_.text) box_.Holds(text);
    return due;
  }
  // BoxSent and BoxHolds read the former text from box_, so both must run before Holds replaces
  // it.
  if (text->empty() && !clipboard_.Cut(*box_.text, clipboardText)) BoxSent(now, due);
  if (!text->empty()) BoxHolds(*text);
  box_.Holds(text);
  box_.changedAt = now;
  return due;
}

UserSends::Lines UserSends::NoteProgramsPost(std::wstring_view before, const std::optional<std::wstring>& after,
                                             double now) {
  // Repeats the last sequence, so this extra note adds no clipboard change of its own.
  const ClipboardState unchanged{clipboard_.sequence.value_or(0), false};
  Lines due = NoteInputBox(std::wstring(before), unchanged, now);
  // Makes the next note start afresh, so that clipboard changes around the program's post are not
  // taken for a cut by the user.
  clipboard_.Forget();
  // Set directly and not through NoteInputBox, so a box left empty by the program's post does not
  // count as a user's send.
  if (after != box_.text) box_.Holds(after);
  return due;
}

// The box emptied: it sent what it held. One it got back is a send again, and so is the new one.
void UserSends::BoxSent(double now, Lines& due) {
  // told means TellLine already answered for this text while the box still held it; adding a send
  // now would leave one waiting for a line that has come.
  if (!box_.HoldsText() || box_.told) return;
  std::wstring text = bridge::JoinedParagraphs(*box_.text);
  for (Send& send : sends_) {
    if (send.state == State::TakenBack && send.text == text) {
      send.state = State::Waiting;
      send.at = now;
    }
  }
  if (box_.earlyLine) {
    // The line is already in the room, so the send goes in as Shown and TellLine will answer
    // Nothing for it. Its words are copied here before the next statement moves the line away.
    Add({State::Shown, Origin::Box, std::wstring(box_.earlyLine->line.AfterSender()), now});
    due.push_back(std::move(box_.earlyLine->line));
    box_.earlyLine.reset();
    return;
  }
  Add({State::Waiting, Origin::Box, std::move(text), now});
}

// The box holds text after another: the newest send got back, or anything else, which forgets what was got back.
void UserSends::BoxHolds(const std::wstring& text) {
  const std::wstring joined = bridge::JoinedParagraphs(text);
  // Only text that returns to an empty box can be a send got back, and only the newest send is
  // considered. NoteInputBox has made sure that box_.text has a value.
  if (box_.text->empty() && !sends_.empty()) {
    Send& newest = sends_.back();
    if (newest.origin == Origin::Box && newest.state == State::Waiting && newest.text == joined)
      newest.state = State::TakenBack;
  }
  std::erase_if(sends_, [&](const Send& s) { return s.state == State::TakenBack && s.text != joined; });
}

void UserSends::Sent(std::wstring_view text, double now) {
  MoveTo(now);
  if (Blank(text)) return;
  Add({State::Waiting, Origin::Program, bridge::JoinedParagraphs(text), now});
}

void UserSends::NewRoom() {
  // How the client orders its line and the emptying of the box is learnt in TellLine and does not
  // depend on the room, so it alone survives.
  const bool showsFirst = clientShowsFirst_;
  *this = UserSends();
  clientShowsFirst_ = showsFirst;
}

void UserSends::Add(Send send) {
  // Without this test Bound would throw out every older send to make room and then the oversized
  // one as well.
  if (send.text.size() > kKeptCharacters) return;
  sends_.push_back(std::move(send));
  Bound();
}

template <class Shows>
std::deque<UserSends::Send>::iterator UserSends::Find(State state, std::span<const std::wstring_view> line,
                                                     Shows shows) {
  // The first match is the oldest, so equal sends are used up in the order they were made.
  return std::ranges::find_if(sends_, [&](const Send& s) { return s.state == state && shows(s, line); });
}

// Tries the exact matches first and the loose one last, so that a line goes to the send it shows
// whole before one it merely resembles.
UserSends::Verdict UserSends::TellLine(const bridge::RoomMessage& line, double now,
                                       const std::function<bool()>& ownPostComingBack) {
  MoveTo(now);
  std::vector<std::wstring_view> shown;
  LineFrom(line, 0, line.paragraphs.size(), shown);
  auto whole = [](const Send& s, auto l) { return Whole(l, s.text); };
  // The box is noted only at intervals, so the last keys pressed before sending may be missing
  // from the recorded text. A line a few characters longer still counts, for the box's sends only.
  auto goesOn = [](const Send& s, auto l) {
    return s.origin == Origin::Box &&
           bridge::CharactersAdded(l, bridge::SplitParagraphs(s.text)) <= kKeystrokeCharacters;
  };
  auto complete = [&](State state, auto shows, Verdict verdict) -> std::optional<Verdict> {
    const auto send = Find(state, shown, shows);
    if (send == sends_.end()) return std::nullopt;
    // A send answers for one line: the same text sent twice needs two entries in the queue.
    sends_.erase(send);
    return verdict;
  };
  if (const auto verdict = complete(State::Waiting, whole, Verdict::Sent)) return *verdict;
  // Asked only when no waiting send shows whole, so a real send with the same words as a post is
  // settled first.
  if (ownPostComingBack()) {
    // Where the client shows his line before it empties the box, the post's words may be his line too: his send's,
    // when the box empties right after.
    if (clientShowsFirst_ && box_.HoldsText() && Whole(shown, *box_.text)) box_.earlyLine = EarlyLine{line, now};
    return Verdict::Nothing;
  }
  if (const auto verdict = complete(State::TakenBack, whole, Verdict::Sent)) return *verdict;
  if (box_.HoldsText() && Whole(shown, *box_.text)) {
    // The line came while the box still held its text. told keeps the coming emptying from adding
    // a second send.
    box_.told = true;
    clientShowsFirst_ = true;
    return Verdict::Sent;
  }
  // This line was already handed out by TakeShown or BoxSent, so it must not be counted again.
  if (const auto verdict = complete(State::Shown, whole, Verdict::Nothing)) return *verdict;
  if (const auto verdict = complete(State::Waiting, goesOn, Verdict::Sent)) return *verdict;
  return Verdict::Act;
}

UserSends::Lines UserSends::TakeShown(const bridge::RoomMessage& stretch,
                                      std::span<const std::wstring_view> pendingPosts, double now) {
  MoveTo(now);
  // Each text's paragraphs, read once for the whole stretch: the open sends', the posts', the box's.
  std::vector<std::vector<std::wstring_view>> sends(sends_.size()), posts;
  // The most paragraphs any candidate has, so that LineFrom gathers no more than a comparison can
  // use.
  std::size_t reach = 1;
  for (std::size_t s = 0; s < sends_.size(); ++s) {
    // A send that is not open keeps an empty entry, so that index s means the same send in both
    // sends and sends_.
    if (!Open(sends_[s], now)) continue;
    sends[s] = bridge::SplitParagraphs(sends_[s].text);
    reach = std::max(reach, sends[s].size());
  }
  for (std::wstring_view post : pendingPosts) {
    posts.push_back(bridge::SplitParagraphs(post));
    reach = std::max(reach, posts.back().size());
  }
  const std::vector<std::wstring_view> box = clientShowsFirst_ && box_.HoldsText()
                                                 ? bridge::SplitParagraphs(*box_.text)
                                                 : std::vector<std::wstring_view>();
  reach = std::max(reach, box.size());

  Lines shown;
  std::vector<std::wstring_view> line;
  std::optional<std::size_t> early;  // the newest line that shows the box's text
  for (std::size_t i = 0; i < stretch.paragraphs.size(); ++i) {
    if (!stretch.paragraphs[i].byUser) continue;
    LineFrom(stretch, i, reach, line);
    // The oldest send shown here takes the line, unless a longer post of the program's shows here.
    std::size_t taker = sends_.size(), longestSend = 0;
    for (std::size_t s = 0; s < sends_.size(); ++s) {
      // The oldest match becomes the taker, but the length is taken over all matches, so a long
      // later send can also hold off a post.
      if (sends[s].empty() || !bridge::ShowsWhole(line, sends[s])) continue;
      if (taker == sends_.size()) taker = s;
      longestSend = std::max(longestSend, ShownLength(sends[s]));
    }
    std::size_t postParagraphs = 0, longestPost = 0;
    for (const std::vector<std::wstring_view>& post : posts) {
      if (ShownLength(post) <= longestPost || !bridge::ShowsWhole(line, post)) continue;
      longestPost = ShownLength(post);
      postParagraphs = post.size();
    }
    // On equal length the send wins.
    if (longestPost > longestSend) {
      // The loop adds the last step: a post of 3 paragraphs found at 4 moves i to 6, and the
      // search goes on at 7.
      i += postParagraphs - 1;
      continue;
    }
    if (taker < sends_.size()) {
      const std::size_t count = sends[taker].size();
      shown.push_back(bridge::UsersLineIn(stretch, i, i + count));
      sends_[taker].state = State::Shown;
      sends_[taker].text = shown.back().AfterSender();
      // These views point into the send's text, which was just replaced, so they must go; the
      // empty entry also keeps the send from taking a second line.
      sends[taker].clear();
      i += count - 1;
      continue;
    }
    if (!box.empty() && bridge::ShowsWhole(line, box)) early = i;
  }
  // Kept for BoxSent, in case the box empties soon. If it does not, MoveTo or the next change of
  // the box drops the line.
  if (early) box_.earlyLine = EarlyLine{bridge::UsersLineIn(stretch, *early, *early + box.size()), now};
  return shown;
}

// Differs from Open only for a send that was taken back, which is measured here against
// kLineSeconds.
bool UserSends::LineMayCome(const Send& send, double now) {
  return send.state == State::TakenBack ? now - send.at <= kLineSeconds : Open(send, now);
}

bool UserSends::AnyLineMayCome(double now) const {
  return std::ranges::any_of(sends_, [&](const Send& s) { return LineMayCome(s, now); });
}

double UserSends::NoteSeconds(double now) const {
  const bool waits =
      std::ranges::any_of(sends_, [&](const Send& s) { return s.origin == Origin::Box && LineMayCome(s, now); });
  // The condition groups as (waits or recent typing) before the choice, so either one is enough
  // for the shorter interval.
  return waits || now - box_.changedAt <= kTypingSeconds ? kTypingNoteSeconds : kIdleNoteSeconds;
}

UserSends::RoomRead UserSends::NoteReads(double now, double roomNotedAt) const {
  if (AnyLineMayCome(now)) return RoomRead::Whole;
  const bool lineFirst = clientShowsFirst_ && !box_.Empty();
  // Taking off half a note interval makes the read fall on the nearest note instead of a whole one
  // late. With a limit of 10 and notes 2 apart, say, it is due after 9.
  if (now - roomNotedAt <= (lineFirst ? kDraftSeconds : kLengthSeconds) - NoteSeconds(now) / 2) return RoomRead::None;
  return box_.Empty() ? RoomRead::Length : RoomRead::Whole;
}

void UserSends::AddKnownTexts(std::vector<std::wstring_view>& texts) const {
  // Adds views into the queue's own strings, so they hold only until the sends next change.
  for (const Send& send : sends_)
    if (send.origin == Origin::Program && send.state == State::Waiting) texts.push_back(send.text);
}

std::size_t UserSends::keptCharacters() const {
  std::size_t characters = 0;
  for (const Send& send : sends_) characters += send.text.size();
  return characters;
}

// Drops the oldest first, counting again after each removal, until both limits hold.
void UserSends::Bound() {
  while (!sends_.empty() && (sends_.size() > kKeptSends || keptCharacters() > kKeptCharacters)) sends_.pop_front();
}

}  // namespace bot
