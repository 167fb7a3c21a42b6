/*
 * Moves a simulated clock from one event to the next and scores how well a reader follows a chat
 * history. Messages enter through Arrive, which appends their paragraphs to history_ and keeps the
 * original in recent_. Notes and reads carry what reader_ and sends_ make of that history to Tell
 * and Answer, which look it up in recent_ and add to tally_. A message that the reader may tell
 * therefore has to enter through Arrive, or it counts as misread.
 */
#include "ReadingSimulation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <span>

#include "bridge/roomtext/NickKey.h"

namespace bench {

namespace {

// An event source that is switched off is due at infinity, so it never wins the minimum in Run.
constexpr double kReadSeconds = 0.4, kNever = std::numeric_limits<double>::infinity();
constexpr double kTypedBefore = 0.001;  // the user's request was in the input box at the note before it came
// What is told is compared with this many of the newest messages; an older one can no longer be
// marked seen, checked or answered.
constexpr std::size_t kRecent = 2000;
const std::wstring kClient = L"(client)";
const std::wstring kOwnNick = L"Me";
// A verse the user never asks for: only strangers' forgeries ask for it.
const std::wstring kForgedRequest = L"Me: البقرة999";

// The first ": " ends the nick, so "Me: a: b" belongs to Me; a paragraph without one has the empty
// sender.
std::wstring SenderOf(const std::wstring& paragraph) {
  const auto separator = paragraph.find(L": ");
  return separator == std::wstring::npos ? std::wstring() : bridge::NickKey(paragraph.substr(0, separator));
}

std::wstring SenderOf(const bridge::RoomMessage& m) {
  return m.kind == bridge::RoomMessageKind::Notice ? kClient : m.senderKey;
}

std::wstring SenderOf(const ArrivingMessage& a) {
  if (a.alone.kind == bridge::RoomMessageKind::Notice) return kClient;
  return SenderOf(a.paragraphs.front());
}

// Whether told, whole paragraphs, stands within message.
bool StandsWithin(const std::wstring& told, const std::wstring& message) {
  for (auto at = message.find(told); at != std::wstring::npos; at = message.find(told, at + 1)) {
    const std::size_t end = at + told.size();
    // Paragraphs are joined by "\r\n", so a whole one starts after '\n' and stops before '\r'. In
    // "a\r\nb\r\nc", "b" is found at 3, between the '\n' at 2 and the '\r' at 4.
    if ((at == 0 || message[at - 1] == L'\n') && (end == message.size() || message[end] == L'\r')) return true;
  }
  return false;
}

// What the user typed for his request: its paragraphs without his nick.
std::wstring TypedText(const ArrivingMessage& request) {
  // The first paragraph must begin with "Me: "; the 2 is for the colon and the space. Answer puts
  // the same prefix back before it compares.
  std::wstring text = request.paragraphs.front().substr(kOwnNick.size() + 2);
  for (std::size_t i = 1; i < request.paragraphs.size(); ++i) text += L"\r\n" + request.paragraphs[i];
  return text;
}

ArrivingMessage ChatOf(std::vector<std::wstring> paragraphs) {
  ArrivingMessage m;
  m.paragraphs = std::move(paragraphs);
  m.alone.kind = bridge::RoomMessageKind::Chat;
  for (std::size_t i = 0; i < m.paragraphs.size(); ++i) m.alone.text += (i ? L"\r\n" : L"") + m.paragraphs[i];
  return m;
}

}  // namespace

// room_ and random_ start from one seed but draw separately, so a scene's extras do not shift the
// messages that room_ makes. The 40 lines go in before ReadFromNow and are not in recent_, so
// telling one of them would count as a misreading.
ReadingSimulation::ReadingSimulation(const Scene& scene, double perSecond, std::uint64_t seed)
    : scene_(scene), room_(seed, perSecond, scene.hostile), history_(scene.trim, scene.capacity), random_(seed) {
  reader_.SetOwnNick(kOwnNick);
  for (int i = 0; i < 40; ++i) history_.Append({L"user" + std::to_wstring(i) + L": the room before the reading"});
  reader_.ReadFromNow(&history_);
}

Tally ReadingSimulation::Run(int messages) {
  double arrival = room_.NextGap(), read = kReadSeconds, note = scene_.watch ? sends_.NoteSeconds(0) : kNever;
  double clear = scene_.clearEvery ? Exponential(scene_.clearEvery) : kNever;
  double flood = scene_.floodEvery ? scene_.floodEvery : kNever;
  double chatter = scene_.chatterEvery ? scene_.chatterEvery : kNever;
  double blank = scene_.blankEvery ? scene_.blankEvery : kNever;
  std::multimap<double, std::vector<std::wstring>> later;  // strangers' lines at a moment of their own
  while (tally_.messages < messages) {
    // The next read is always at a finite time, so now_ is finite and cannot equal kNever; an
    // empty map is thus never dereferenced below.
    const double scripted = later.empty() ? kNever : later.begin()->first;
    now_ = std::min({arrival, read, note, clear, flood, chatter, blank, scripted});
    // now_ is a copy of one of the times, so exact comparison works. Of events due at the same
    // moment one runs per turn, in the order of these branches, and the others follow at the same
    // now_. A script with delay 0 therefore writes before a read due at that instant.
    if (now_ == scripted) {
      ArriveStranger(later.begin()->second);
      later.erase(later.begin());
    } else if (now_ == clear) {
      // Only the client's history is emptied; recent_ keeps the messages, so one told after the
      // clear can still be matched.
      history_.Clear();
      later.emplace(now_ + 0.01, std::vector<std::wstring>{L"evil: first after the clear", kForgedRequest});
      clear += Exponential(scene_.clearEvery);
    } else if (now_ == flood) {
      ArriveStranger({L"flood: " + std::wstring(53, L'x')});
      flood += scene_.floodEvery;
    } else if (now_ == chatter) {
      ArriveStranger({L"chatter" + std::to_wstring(Below(9)) + L": line " + std::to_wstring(Below(1000))});
      chatter += scene_.chatterEvery;
    } else if (now_ == blank) {
      std::vector<std::wstring> blanks(8200);
      blanks.front() = L"blank: ";
      ArriveStranger(std::move(blanks));
      blank += scene_.blankEvery;
    } else if (now_ == note) {
      Note();
      note += sends_.NoteSeconds(now_);
    } else if (now_ == arrival) {
      ArrivingMessage message = room_.NextMessage();
      if (message.request) {
        // This has to come before Arrive, so that sends_ has met the typed text when the line
        // appears in the history.
        sends_.NoteInputBox(TypedText(message), {}, now_ - kTypedBefore);
        if (scene_.scriptDelay >= 0)
          later.emplace(now_ + scene_.scriptDelay, std::vector<std::wstring>{L"script: did you mean", kForgedRequest});
      } else if (scene_.copiesTail && message.sanctionable && Chance(0.1)) {
        std::vector<std::wstring> copy{L"evil: look", std::wstring(200, L'.')};
        for (std::wstring& line : LastLines(10)) copy.push_back(std::move(line));
        copy.push_back(kForgedRequest);
        message = ChatOf(std::move(copy));
        message.sanctionable = true;
      }
      Arrive(std::move(message));
      // The gap is drawn after NextMessage, which may just have queued a follower with a gap of
      // its own.
      arrival += room_.NextGap();
    } else {
      Read();
      read += kReadSeconds;
    }
  }
  // Messages that came after the last timed read are told here, before the totals are taken.
  Read();
  tally_.placesLost = reader_.placesLost();
  tally_.historyChanges = reader_.historyChanges();
  return tally_;
}

void ReadingSimulation::ArriveStranger(std::vector<std::wstring> paragraphs) {
  ArrivingMessage message = ChatOf(std::move(paragraphs));
  message.sanctionable = true;
  Arrive(std::move(message));
}

void ReadingSimulation::Arrive(ArrivingMessage message, bool counted) {
  history_.Append(message.paragraphs);
  if (counted) {
    ++tally_.messages;
    tally_.requests += message.request;
    tally_.sanctionable += message.sanctionable;
  }
  // Three messages between two reads add 2 here: the first two were each followed by another. Only
  // Read resets the pointer, so a whole reading made by Note does not change this measure of the
  // 400 ms pace.
  if (lastSinceRead_) {
    ++tally_.followed;
    tally_.requestsFollowed += lastSinceRead_->message.request;
  }
  // The sender is worked out before the message is moved from.
  const std::wstring sender = SenderOf(message);
  recent_.push_back({std::move(message), sender});
  if (recent_.size() > kRecent) recent_.pop_front();
  // Adding at the back and removing at the front of a deque leaves pointers to its other elements
  // valid, so this one holds until the next Read.
  lastSinceRead_ = &recent_.back();
}

// The input box is empty at every note and read: the user sent what he typed.
void ReadingSimulation::NoteInputBox() {
  for (const bridge::RoomMessage& shown : sends_.NoteInputBox(std::wstring(), {}, now_))
    Answer(std::wstring(shown.Words(0)));
}

// As the bot: the room read, its length noted or neither, as the sends decide (UserSends::NoteReads).
void ReadingSimulation::Note() {
  NoteInputBox();
  // NoteReads decides from the time of the last reading or length note, so both of those cases
  // renew roomNotedAt_ and None leaves it.
  switch (sends_.NoteReads(now_, roomNotedAt_)) {
    case bot::UserSends::RoomRead::Whole:
      ReadHistory();
      break;
    case bot::UserSends::RoomRead::Length:
      roomNotedAt_ = now_;
      reader_.NoteLength(&history_);
      break;
    case bot::UserSends::RoomRead::None:
      break;
  }
}

void ReadingSimulation::Read() {
  NoteInputBox();
  ReadHistory();
  lastSinceRead_ = nullptr;
}

// As the bot: the reading knows the texts of the user's sends.
void ReadingSimulation::ReadHistory() {
  roomNotedAt_ = now_;
  std::vector<std::wstring_view> known;
  sends_.AddKnownTexts(known);
  for (const bridge::RoomMessage& m : reader_.Read(&history_, known)) Tell(m);
}

void ReadingSimulation::Tell(const bridge::RoomMessage& m) {
  // An unclear message names no sender to check, so it cannot count as misread; sends_ decides
  // which requests it shows.
  if (m.kind == bridge::RoomMessageKind::Unclear) {
    for (const bridge::RoomMessage& shown : sends_.TakeShown(m, {}, now_)) Answer(std::wstring(shown.Words(0)));
    return;
  }
  if (m.kind == bridge::RoomMessageKind::Other) return;
  const std::wstring sender = SenderOf(m);
  // A line of a stranger's message told as the user's own ends here: recent_ holds that message
  // under the stranger's key. The first five misreadings are printed, all are counted.
  if (!AppendedBy(sender, m.text)) {
    if (++tally_.misread <= 5) std::fwprintf(stderr, L"%hs: misread: %ls\n", scene_.name, m.text.substr(0, 120).c_str());
    return;
  }
  // The messages it tells whole (a sender's lines within one note are told as one message), and the one whose
  // start it tells; of messages of the same text (a flood), the oldest not yet told so.
  bool started = false;
  for (Recent& r : recent_) {
    if (r.sender != sender) continue;
    const bool whole = !r.seen && StandsWithin(r.message.alone.text, m.text);
    // Here the told text is the shorter one: of a message of three paragraphs perhaps only the
    // first was told. Such a message becomes checked but not seen, since its sender is known and
    // its end is not.
    const bool start = !whole && !started && !r.checked && r.message.alone.text.starts_with(m.text);
    if (whole) {
      r.seen = true;
      ++tally_.seen;
    }
    started = started || start;
    if ((whole || start) && r.message.sanctionable && !r.checked) {
      r.checked = true;
      ++tally_.checked;
    }
  }
  // TellLine is reached only for chat under the user's nick.
  if (m.kind == bridge::RoomMessageKind::Chat && sender == bridge::NickKey(kOwnNick) &&
      sends_.TellLine(m, now_, [] { return false; }) != bot::UserSends::Verdict::Nothing)
    Answer(std::wstring(m.Words(0)));
}

// Whether text stands within what sender appended: one message, or his messages one right after the other, which
// the reading may tell as one.
bool ReadingSimulation::AppendedBy(const std::wstring& sender, const std::wstring& text) const {
  std::wstring run;
  for (auto r = recent_.rbegin(); r != recent_.rend(); ++r) {
    // Another sender's message ends the run, so lines on either side of it are not joined. For
    // notices the run is cleared each time, so a notice must stand within a single one.
    if (r->sender != sender || sender == kClient) {
      if (!run.empty() && StandsWithin(text, run)) return true;
      run.clear();
      if (r->sender != sender) continue;
    }
    // The walk goes from newest to oldest, so each older message is put in front.
    run = run.empty() ? r->message.alone.text : r->message.alone.text + L"\r\n" + run;
    if (sender == kClient && StandsWithin(text, run)) return true;
  }
  // A run that reaches the oldest message kept has no other sender to end it, so it is tested
  // here.
  return !run.empty() && StandsWithin(text, run);
}

// An answer to the oldest request of that text not yet answered.
void ReadingSimulation::Answer(const std::wstring& body) {
  const std::wstring text = kOwnNick + L": " + body;
  const auto request = std::find_if(recent_.begin(), recent_.end(), [&](const Recent& r) {
    return r.message.request && !r.answered && r.message.alone.text == text;
  });
  // Two equal requests take two answers; a third lands here. So does an answer to kForgedRequest,
  // which no real request matches.
  if (request == recent_.end()) {
    ++tally_.answeredTwice;
    return;
  }
  request->answered = true;
  ++tally_.answered;
}

std::vector<std::wstring> ReadingSimulation::LastLines(std::size_t count) const {
  std::vector<std::wstring> lines;
  // Messages of several paragraphs are passed over, and each older line goes in front, so the
  // lines come out in room order, fewer than count if the room has not enough.
  for (auto r = recent_.rbegin(); r != recent_.rend() && lines.size() < count; ++r)
    if (r->message.paragraphs.size() == 1) lines.insert(lines.begin(), r->message.paragraphs.front());
  return lines;
}

}  // namespace bench
