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

}  // namespace

void UserSends::NoteInputBox(const std::optional<std::wstring>& text, double now) {
  Expire(now);
  if (text && box_ && *text != *box_) {
    if (text->empty())
      OnSend(*box_, now, true);
    else if (box_->empty())
      TakeBackCut(*text);
  }
  if (!text || !box_ || *text != *box_) SetBox(text);
}

void UserSends::NoteProgramsPost(std::wstring_view before, const std::optional<std::wstring>& after, double now) {
  NoteInputBox(std::wstring(before), now);
  if (!after || *after != *box_) SetBox(after);
}

void UserSends::SetBox(std::optional<std::wstring> text) {
  box_ = std::move(text);
  boxTold_ = false;
  boxLines_.clear();
}

void UserSends::Sent(std::wstring_view text, double now) {
  Expire(now);
  OnSend(text, now, false);
}

void UserSends::OnSend(std::wstring_view text, double now, bool fromBox) {
  if (Blank(text) || (fromBox && boxTold_)) return;
  std::wstring joined = bridge::JoinedParagraphs(text);
  if (joined.size() > kKeptCharacters) return;
  sends_.push_back({std::move(joined), now, fromBox});
  if (fromBox) {
    // Lines read while the box held its text, right before it emptied.
    ForgetEarlyLines(now);
    sends_.back().candidates = std::exchange(boxLines_, {});
  }
  Bound();
}

void UserSends::TakeBackCut(const std::wstring& text) {
  if (sends_.empty()) return;
  const Send& newest = sends_.back();
  if (newest.fromBox && !newest.acted && newest.candidates.empty() && newest.text == bridge::JoinedParagraphs(text))
    sends_.pop_back();
}

bool UserSends::Open(const Send& send, double now) {
  return !send.acted && (!send.fromBox || now - send.at <= kCandidateSeconds);
}

template <class Matches>
std::deque<UserSends::Send>::iterator UserSends::Find(bool acted, const std::vector<std::wstring_view>& line,
                                                     Matches matches) {
  auto fits = [&](const Send& send) {
    return send.acted == acted && matches(send, line, bridge::SplitParagraphs(send.text));
  };
  // The client shows his lines in the order he sent them: a send of which a line of unclear text may have shown
  // comes after one of which none did.
  if (!acted) {
    const auto unseen = std::ranges::find_if(sends_, [&](const Send& s) { return s.candidates.empty() && fits(s); });
    if (unseen != sends_.end()) return unseen;
  }
  return std::ranges::find_if(sends_, fits);
}

UserSends::Verdict UserSends::TellLine(const bridge::RoomMessage& line, double now) {
  Expire(now);
  std::vector<std::wstring_view> shown;
  LineFrom(line, 0, line.paragraphs.size(), shown);
  auto whole = [](const Send&, const auto& l, const auto& text) { return bridge::ShowsWhole(l, text); };
  auto goesOn = [](const Send& s, const auto& l, const auto& text) {
    return s.fromBox && bridge::CharactersAdded(l, text) != std::wstring_view::npos;
  };
  // A send whose line is told is done with: nothing of it is left to pair.
  if (const auto send = Find(false, shown, whole); send != sends_.end()) {
    sends_.erase(send);
    return Verdict::Sent;
  }
  if (box_ && !box_->empty() && bridge::ShowsWhole(shown, bridge::SplitParagraphs(*box_))) {
    boxTold_ = true;
    return Verdict::Sent;
  }
  if (const auto send = Find(true, shown, whole); send != sends_.end()) {
    sends_.erase(send);
    return Verdict::Nothing;
  }
  if (const auto send = Find(false, shown, goesOn); send != sends_.end()) {
    sends_.erase(send);
    return Verdict::Sent;
  }
  return Verdict::Act;
}

void UserSends::NoteCandidate(std::vector<Candidate>& candidates, const bridge::RoomMessage& stretch,
                              std::size_t first, std::vector<std::wstring_view> line, double now) {
  if (candidates.size() > kMostCandidates) return;
  const std::wstring words = bridge::JoinedParagraphs(line);
  if (std::ranges::any_of(candidates, [&](const Candidate& c) { return c.line.AfterSender() == words; })) return;
  candidates.push_back({bridge::UsersLineIn(stretch, first, first + line.size()), now});
}

void UserSends::ForgetEarlyLines(double now) {
  std::erase_if(boxLines_, [&](const Candidate& c) { return now - c.readAt > kEarlyLineSeconds; });
}

std::vector<bridge::RoomMessage> UserSends::TakeShown(const bridge::RoomMessage& stretch, double now) {
  Expire(now);
  ForgetEarlyLines(now);
  // Each open send's paragraphs and the box's, read once for the whole stretch.
  const std::vector<std::wstring_view> box = box_ ? bridge::SplitParagraphs(*box_) : std::vector<std::wstring_view>();
  std::vector<std::vector<std::wstring_view>> texts;
  std::size_t reach = std::max<std::size_t>(1, box.size());
  for (const Send& send : sends_) {
    texts.push_back(Open(send, now) ? bridge::SplitParagraphs(send.text) : std::vector<std::wstring_view>());
    reach = std::max(reach, texts.back().size());
  }
  std::vector<bridge::RoomMessage> shown;
  std::vector<std::wstring_view> line;
  auto showing = [&](std::size_t s) -> std::size_t {
    return texts[s].empty() || !Open(sends_[s], now) ? std::wstring_view::npos
                                                     : bridge::CharactersAdded(line, texts[s]);
  };
  for (std::size_t i = 0; i < stretch.paragraphs.size(); ++i) {
    if (!stretch.paragraphs[i].byUser) continue;
    LineFrom(stretch, i, reach, line);
    // A send of the program's box shows whole or not at all, and takes its line at once.
    std::size_t exact = 0;
    while (exact < sends_.size() && (sends_[exact].fromBox || showing(exact) != 0)) ++exact;
    if (exact < sends_.size()) {
      const std::size_t count = texts[exact].size();
      shown.push_back(bridge::UsersLineIn(stretch, i, i + count));
      sends_[exact].acted = true;
      sends_[exact].text = shown.back().AfterSender();
      i += count - 1;
      continue;
    }
    for (std::size_t s = 0; s < sends_.size(); ++s) {
      if (!sends_[s].fromBox || showing(s) > kKeystrokeCharacters) continue;
      NoteCandidate(sends_[s].candidates, stretch, i, {line.begin(), line.begin() + texts[s].size()}, now);
    }
    // The box's text, shown before the box empties.
    if (!box.empty() && bridge::CharactersAdded(line, box) <= kKeystrokeCharacters)
      NoteCandidate(boxLines_, stretch, i, {line.begin(), line.begin() + box.size()}, now);
  }
  return shown;
}

bool UserSends::SameLine(const Candidate& a, const Candidate& b) {
  return a.readAt == b.readAt && a.line.AfterSender() == b.line.AfterSender();
}

bool UserSends::SharesCandidate(const Send& a, const Send& b) {
  return std::ranges::any_of(a.candidates, [&](const Candidate& x) {
    return std::ranges::any_of(b.candidates, [&](const Candidate& y) { return SameLine(x, y); });
  });
}

std::vector<bridge::RoomMessage> UserSends::TakeDue(double now) {
  std::vector<bridge::RoomMessage> due;
  // The newest first: a send waits while its time lasts, and while a later send that may take one of its lines
  // waits; a line a later send took is no earlier one's. One that takes none is done with: no line of unclear text
  // is its any more, and one told as his runs.
  std::vector<const Send*> waiting;
  std::vector<std::size_t> done;
  for (std::size_t i = sends_.size(); i-- > 0;) {
    Send& send = sends_[i];
    if (!send.fromBox || send.acted) continue;
    const bool waits = Open(send, now) || std::ranges::any_of(waiting, [&](const Send* later) {
                         return later->at - send.at <= kCandidateSeconds && SharesCandidate(send, *later);
                       });
    if (waits) {
      waiting.push_back(&send);
      continue;
    }
    if (send.candidates.size() != 1) {
      done.push_back(i);
      continue;
    }
    const Candidate taken = std::move(send.candidates.front());
    // Past kMostCandidates, a send keeps no line of its: none can be told, whichever a later send took.
    for (std::size_t earlier = 0; earlier < i; ++earlier)
      if (sends_[earlier].candidates.size() <= kMostCandidates)
        std::erase_if(sends_[earlier].candidates, [&](const Candidate& c) { return SameLine(c, taken); });
    due.push_back(taken.line);
    send.acted = true;
    send.text = due.back().AfterSender();
    send.candidates.clear();
  }
  for (std::size_t i : done) sends_.erase(sends_.begin() + static_cast<std::ptrdiff_t>(i));
  return due;
}

bool UserSends::Watching(double now) const {
  return (box_ && !box_->empty()) || std::ranges::any_of(sends_, [&](const Send& s) { return Open(s, now); });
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

void UserSends::Expire(double now) {
  while (!sends_.empty() && now - sends_.front().at > kWaitSeconds) sends_.pop_front();
}

}  // namespace bot
