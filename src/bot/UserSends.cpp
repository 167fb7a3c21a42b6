#include "bot/UserSends.h"

#include <algorithm>
#include <utility>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/ShownText.h"

namespace bot {

namespace {

constexpr std::size_t kNotLonger = static_cast<std::size_t>(-1);

// The paragraphs of message from paragraph first, the first from its sender's words, at most count of them, into
// line.
void LineFrom(const bridge::RoomMessage& message, std::size_t first, std::size_t count,
              std::vector<std::wstring_view>& line) {
  line.clear();
  for (std::size_t i = first; i < message.paragraphs.size() && line.size() < count; ++i)
    line.push_back(i == first ? message.Words(i) : message.Paragraph(i));
}

std::vector<std::wstring_view> LineFrom(const bridge::RoomMessage& message, std::size_t first, std::size_t count) {
  std::vector<std::wstring_view> line;
  LineFrom(message, first, count, line);
  return line;
}

std::vector<std::wstring> ParagraphsOf(std::wstring_view text) {
  const std::vector<std::wstring_view> views = bridge::SplitParagraphs(text);
  return {views.begin(), views.end()};
}

// Whether shown (a line's paragraphs from its sender's words, and perhaps those after it) shows a text of
// paragraphs whole from its start: the last of them may be cut short by the client, and shown may end there.
bool ShowsWhole(const std::vector<std::wstring_view>& shown, const std::vector<std::wstring>& paragraphs) {
  const std::size_t count = std::min(shown.size(), paragraphs.size());
  if (count == 0) return false;
  for (std::size_t i = 0; i < count; ++i)
    if (!bridge::ShowsPost(shown[i], paragraphs[i], true, i + 1 == count)) return false;
  return true;
}

// How many characters shown's paragraph that shows the last of paragraphs adds to it, where shown shows the text
// of paragraphs followed by more; kNotLonger otherwise.
std::size_t LongerBy(const std::vector<std::wstring_view>& shown, const std::vector<std::wstring>& paragraphs) {
  const std::size_t count = paragraphs.size();
  if (count == 0 || shown.size() < count) return kNotLonger;
  for (std::size_t i = 0; i + 1 < count; ++i)
    if (!bridge::ShowsPost(shown[i], paragraphs[i], true, false)) return kNotLonger;
  const std::wstring_view last = shown[count - 1];
  if (last.size() <= paragraphs.back().size() || !bridge::ShowsPost(last, paragraphs.back(), false, false))
    return kNotLonger;
  return last.size() - paragraphs.back().size();
}

}  // namespace

void UserSends::NoteInputBox(const std::optional<std::wstring>& text, double now) {
  Expire(now);
  if (text && box_ && *text != *box_ && !box_->empty() && !text->starts_with(*box_))
    OnSend(*box_, boxSince_, now, text->empty());
  if (!text || !box_ || *text != *box_) SetBox(text, now);
  TakeLonger(now);
}

void UserSends::NoteProgramsPost(std::wstring_view before, const std::optional<std::wstring>& after, double now) {
  NoteInputBox(std::wstring(before), now);
  if (!after || *after != *box_) SetBox(after, now);
}

// A line kept goes with the text it showed.
void UserSends::SetBox(std::optional<std::wstring> text, double now) {
  box_ = std::move(text);
  boxParagraphs_ = box_ ? ParagraphsOf(*box_) : std::vector<std::wstring>();
  boxSince_ = now;
  line_.reset();
}

void UserSends::Sent(std::wstring_view text, double now) {
  Expire(now);
  OnSend(text, now, now, true);
}

void UserSends::OnSend(std::wstring_view text, double firstSeen, double now, bool sure) {
  Send send{bridge::JoinedParagraphs(text), ParagraphsOf(text), firstSeen, now, sure};
  if (send.text.find_first_not_of(L" \r\n") == std::wstring::npos) return;
  // Its line may have been read already, while the box still held its text.
  if (line_ && line_->at >= firstSeen) {
    const std::vector<std::wstring_view> shown = LineFrom(line_->shown, 0, line_->shown.paragraphs.size());
    if (ShowsWhole(shown, send.paragraphs)) {
      Pair(send, line_->told ? State::Told : State::Acted, shown);
      if (!line_->told) due_.push_back(std::move(line_->shown));
      line_.reset();
    }
  }
  sends_.push_back(std::move(send));
  Bound();
}

UserSends::Send* UserSends::WaitingShownBy(const std::vector<std::wstring_view>& shown, double now) {
  const auto send = std::ranges::find_if(sends_, [&](const Send& s) {
    return s.state == State::Waiting && s.firstSeen <= now && ShowsWhole(shown, s.paragraphs);
  });
  return send == sends_.end() ? nullptr : &*send;
}

bool UserSends::BoxShows(const std::vector<std::wstring_view>& shown) const {
  return !boxParagraphs_.empty() && ShowsWhole(shown, boxParagraphs_);
}

UserSends::Send* UserSends::ActedShownBy(const std::vector<std::wstring_view>& shown, bool toldToo) {
  const auto send = std::ranges::find_if(sends_, [&](const Send& s) {
    return (s.state == State::Acted || (toldToo && s.state == State::Told)) && ShowsWhole(shown, s.paragraphs);
  });
  return send == sends_.end() ? nullptr : &*send;
}

void UserSends::Pair(Send& send, State state, const std::vector<std::wstring_view>& shown) {
  send.state = state;
  send.longer.reset();
  send.paragraphs.assign(shown.begin(), shown.begin() + std::min(shown.size(), send.paragraphs.size()));
}

void UserSends::OfferLonger(const bridge::RoomMessage& stretch, std::size_t first,
                            const std::vector<std::wstring_view>& shown) {
  for (Send& send : sends_) {
    if (send.state != State::Waiting) continue;
    const std::size_t by = LongerBy(shown, send.paragraphs);
    if (by == kNotLonger || (send.longer && send.longerBy <= by)) continue;
    send.longer = bridge::UsersLineIn(stretch, first, first + send.paragraphs.size());
    send.longerBy = by;
    Bound();
    return;
  }
}

void UserSends::TakeLonger(double now) {
  for (Send& send : sends_) {
    if (send.state != State::Waiting || !send.longer || now - send.at < kLongerLineSeconds) continue;
    bridge::RoomMessage line = std::move(*send.longer);
    Pair(send, State::Acted, LineFrom(line, 0, line.paragraphs.size()));
    due_.push_back(std::move(line));
  }
}

UserSends::Verdict UserSends::TellLine(const bridge::RoomMessage& line, double now) {
  Expire(now);
  const std::vector<std::wstring_view> shown = LineFrom(line, 0, line.paragraphs.size());
  if (Send* send = WaitingShownBy(shown, now)) {
    Pair(*send, State::Told, shown);
    return Verdict::ActSent;
  }
  if (BoxShows(shown)) {
    // His own line: a copy of it read before runs nothing.
    line_ = Line{line, true, now};
    Bound();
    return Verdict::ActSent;
  }
  if (Send* send = ActedShownBy(shown, false)) {
    send->state = State::Told;
    return Verdict::Nothing;
  }
  for (Send& send : sends_) {
    if (send.state != State::Waiting || LongerBy(shown, send.paragraphs) == kNotLonger) continue;
    Pair(send, State::Told, shown);
    return Verdict::ActSent;
  }
  return Verdict::Act;
}

std::vector<bridge::RoomMessage> UserSends::TakeShown(const bridge::RoomMessage& stretch, double now) {
  Expire(now);
  // The paragraphs a send, or the box's text, can show in.
  std::size_t reach = std::max<std::size_t>(boxParagraphs_.size(), 1);
  for (const Send& send : sends_) reach = std::max(reach, send.paragraphs.size());
  std::vector<bridge::RoomMessage> shown;
  std::vector<std::wstring_view> line;
  for (std::size_t i = 0; i < stretch.paragraphs.size(); ++i) {
    if (!stretch.paragraphs[i].byUser) continue;
    LineFrom(stretch, i, reach, line);
    if (Send* send = WaitingShownBy(line, now)) {
      const std::size_t count = std::min(send->paragraphs.size(), line.size());
      shown.push_back(bridge::UsersLineIn(stretch, i, i + count));
      Pair(*send, State::Acted, line);
      i += count - 1;
    } else if (BoxShows(line)) {
      // The first read is the line its send will take; later ones are copies.
      if (line_) continue;
      line_ = Line{bridge::UsersLineIn(stretch, i, i + std::min(boxParagraphs_.size(), line.size())), false, now};
      Bound();
    } else if (!ActedShownBy(line, true)) {
      OfferLonger(stretch, i, line);
    }
  }
  return shown;
}

std::vector<bridge::RoomMessage> UserSends::TakeDue() { return std::exchange(due_, {}); }

bool UserSends::Waiting() const {
  return std::ranges::any_of(sends_, [](const Send& s) { return s.sure && s.state == State::Waiting; });
}

void UserSends::AddKnownTexts(std::vector<std::wstring_view>& texts) const {
  for (const Send& send : sends_)
    if (send.sure) texts.push_back(send.text);
}

std::size_t UserSends::keptCharacters() const {
  std::size_t characters = 0;
  for (const Send& send : sends_) characters += 2 * send.text.size() + (send.longer ? send.longer->text.size() : 0);
  if (line_) characters += line_->shown.text.size();
  return characters;
}

// The line goes first, then the oldest sends.
void UserSends::Bound() {
  if (line_ && keptCharacters() > kKeptCharacters) line_.reset();
  while (!sends_.empty() && (sends_.size() > kKeptSends || keptCharacters() > kKeptCharacters)) sends_.pop_front();
}

void UserSends::Expire(double now) {
  while (!sends_.empty() && now - sends_.front().at > kWaitSeconds) sends_.pop_front();
}

}  // namespace bot
