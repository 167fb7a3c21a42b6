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

bool Blank(std::wstring_view text) { return text.find_first_not_of(L" \r\n") == std::wstring_view::npos; }

bool Whole(std::span<const std::wstring_view> line, std::wstring_view text) {
  return bridge::ShowsWhole(line, bridge::SplitParagraphs(text));
}

}  // namespace

void UserSends::MoveTo(double now) {
  std::erase_if(sends_, [&](const Send& s) {
    return now - s.at > kWaitSeconds || (s.state == State::Waiting && s.origin == Origin::Box && !Open(s, now));
  });
  if (earlyLine_ && now - earlyLine_->readAt > kEarlyLineSeconds) earlyLine_.reset();
}

bool UserSends::Open(const Send& send, double now) {
  return send.state == State::Waiting && (send.origin == Origin::Program || now - send.at <= kLineSeconds);
}

UserSends::Lines UserSends::NoteInputBox(const std::optional<std::wstring>& text, std::uint32_t clipboard,
                                         double now) {
  MoveTo(now);
  // A cut sets the clipboard, then empties the box: the change may fall in the note before the emptied box's.
  const bool clipboardMoved = clipboard_ && *clipboard_ != clipboard;
  const bool cut = clipboardMoved || clipboardMoved_;
  clipboardMoved_ = clipboardMoved;
  clipboard_ = clipboard;
  Lines due;
  if (!text || !box_ || *text == *box_) {
    if (text != box_) {
      box_ = text;
      boxTold_ = false;
      earlyLine_.reset();
    }
    return due;
  }
  if (text->empty() && !cut) BoxSent(now, due);
  if (!text->empty()) BoxHolds(*text);
  box_ = text;
  boxChangedAt_ = now;
  boxTold_ = false;
  earlyLine_.reset();
  return due;
}

UserSends::Lines UserSends::NoteProgramsPost(std::wstring_view before, const std::optional<std::wstring>& after,
                                             double now) {
  const std::optional<std::uint32_t> clipboard = clipboard_;
  Lines due = NoteInputBox(std::wstring(before), clipboard.value_or(0), now);
  clipboard_.reset();
  clipboardMoved_ = false;
  if (after != box_) {
    box_ = after;
    boxTold_ = false;
    earlyLine_.reset();
  }
  return due;
}

// The box emptied: it sent what it held. One it got back is a send again, and so is the new one.
void UserSends::BoxSent(double now, Lines& due) {
  if (Blank(*box_) || boxTold_) return;
  std::wstring text = bridge::JoinedParagraphs(*box_);
  for (Send& send : sends_) {
    if (send.state == State::TakenBack && send.text == text) {
      send.state = State::Waiting;
      send.at = now;
    }
  }
  if (earlyLine_) {
    Add({State::Shown, Origin::Box, std::wstring(earlyLine_->line.AfterSender()), now});
    due.push_back(std::move(earlyLine_->line));
    earlyLine_.reset();
    return;
  }
  Add({State::Waiting, Origin::Box, std::move(text), now});
}

// The box holds text after another: the newest send got back, or anything else, which forgets what was got back.
void UserSends::BoxHolds(const std::wstring& text) {
  const std::wstring joined = bridge::JoinedParagraphs(text);
  if (box_->empty() && !sends_.empty()) {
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

void UserSends::Add(Send send) {
  if (send.text.size() > kKeptCharacters) return;
  sends_.push_back(std::move(send));
  Bound();
}

template <class Shows>
std::deque<UserSends::Send>::iterator UserSends::Find(State state, std::span<const std::wstring_view> line,
                                                     Shows shows) {
  return std::ranges::find_if(sends_, [&](const Send& s) { return s.state == state && shows(s, line); });
}

UserSends::Verdict UserSends::TellLine(const bridge::RoomMessage& line, double now,
                                       const std::function<bool()>& ownPostComingBack) {
  MoveTo(now);
  std::vector<std::wstring_view> shown;
  LineFrom(line, 0, line.paragraphs.size(), shown);
  auto whole = [](const Send& s, auto l) { return Whole(l, s.text); };
  auto goesOn = [](const Send& s, auto l) {
    return s.origin == Origin::Box &&
           bridge::CharactersAdded(l, bridge::SplitParagraphs(s.text)) <= kKeystrokeCharacters;
  };
  if (const auto send = Find(State::Waiting, shown, whole); send != sends_.end()) {
    sends_.erase(send);
    return Verdict::Sent;
  }
  if (box_ && !Blank(*box_) && Whole(shown, *box_)) {
    boxTold_ = true;
    return Verdict::Sent;
  }
  if (ownPostComingBack()) return Verdict::Nothing;
  if (const auto send = Find(State::Shown, shown, whole); send != sends_.end()) {
    sends_.erase(send);
    return Verdict::Nothing;
  }
  if (const auto send = Find(State::Waiting, shown, goesOn); send != sends_.end()) {
    sends_.erase(send);
    return Verdict::Sent;
  }
  return Verdict::Act;
}

UserSends::Lines UserSends::TakeShown(const bridge::RoomMessage& stretch,
                                      std::span<const std::wstring_view> pendingPosts, double now) {
  MoveTo(now);
  // Each text's paragraphs, read once for the whole stretch: the open sends', the posts', the box's.
  std::vector<std::vector<std::wstring_view>> sends(sends_.size()), posts;
  std::size_t reach = 1;
  for (std::size_t s = 0; s < sends_.size(); ++s) {
    if (!Open(sends_[s], now)) continue;
    sends[s] = bridge::SplitParagraphs(sends_[s].text);
    reach = std::max(reach, sends[s].size());
  }
  for (std::wstring_view post : pendingPosts) {
    posts.push_back(bridge::SplitParagraphs(post));
    reach = std::max(reach, posts.back().size());
  }
  const std::vector<std::wstring_view> box =
      box_ && !Blank(*box_) ? bridge::SplitParagraphs(*box_) : std::vector<std::wstring_view>();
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
      if (sends[s].empty() || !Open(sends_[s], now) || !bridge::ShowsWhole(line, sends[s])) continue;
      if (taker == sends_.size()) taker = s;
      longestSend = std::max(longestSend, sends_[s].text.size());
    }
    std::size_t postParagraphs = 0, longestPost = 0;
    for (std::size_t p = 0; p < posts.size(); ++p) {
      if (pendingPosts[p].size() <= longestPost || !bridge::ShowsWhole(line, posts[p])) continue;
      longestPost = pendingPosts[p].size();
      postParagraphs = posts[p].size();
    }
    if (longestPost > longestSend) {
      i += postParagraphs - 1;
      continue;
    }
    if (taker < sends_.size()) {
      const std::size_t count = sends[taker].size();
      shown.push_back(bridge::UsersLineIn(stretch, i, i + count));
      sends_[taker].state = State::Shown;
      sends_[taker].text = shown.back().AfterSender();
      sends[taker].clear();
      i += count - 1;
      continue;
    }
    if (!box.empty() && bridge::ShowsWhole(line, box)) early = i;
  }
  if (early) earlyLine_ = EarlyLine{bridge::UsersLineIn(stretch, *early, *early + box.size()), now};
  return shown;
}

bool UserSends::Watching(double now) const {
  return (box_ && !box_->empty()) || std::ranges::any_of(sends_, [&](const Send& s) { return Open(s, now); });
}

double UserSends::NoteSeconds(double now) const {
  const bool waits =
      std::ranges::any_of(sends_, [&](const Send& s) { return s.origin == Origin::Box && Open(s, now); });
  return waits || now - boxChangedAt_ <= kTypingSeconds ? kTypingNoteSeconds : kIdleNoteSeconds;
}

void UserSends::AddKnownTexts(std::vector<std::wstring_view>& texts) const {
  for (const Send& send : sends_) texts.push_back(send.text);
}

std::size_t UserSends::keptCharacters() const {
  std::size_t characters = 0;
  for (const Send& send : sends_) characters += send.text.size();
  return characters;
}

void UserSends::Bound() {
  while (!sends_.empty() && (sends_.size() > kKeptSends || keptCharacters() > kKeptCharacters)) sends_.pop_front();
}

}  // namespace bot
