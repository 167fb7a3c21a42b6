#include "bot/UserSends.h"

#include <algorithm>
#include <utility>

#include "bot/OwnLines.h"
#include "bot/OwnPostEchoes.h"
#include "bridge/roomtext/AppendedMessages.h"

namespace bot {

namespace {

// Paragraphs of a line read where nobody could be told, kept to be paired with a send noted later.
constexpr std::size_t kLineParagraphs = 64;

// Whether shown (a line's text after the user's nick, and what followed it) shows text, a send of count
// paragraphs, from its start; one shorter than the send shows its first paragraphs. A long line may be cut.
bool ShowsFromStart(std::wstring_view shown, std::wstring_view text, std::size_t count) {
  const std::size_t shownCount = ParagraphCount(shown);
  if (shownCount >= count) return ShowsPost(FirstParagraphs(shown, count), text);
  return ShowsPost(shown, FirstParagraphs(text, shownCount));
}

}  // namespace

void UserSends::NoteInputBox(const std::optional<std::wstring>& text, double now) {
  Expire(now);
  if (!text) {
    box_.reset();
    return;
  }
  if (box_ && !box_->empty() && text->empty()) OnSend(*box_, boxAt_, now);
  box_ = *text;
  boxAt_ = now;
}

void UserSends::Sent(std::wstring_view text, double now) {
  Expire(now);
  OnSend(text, now, now);
}

void UserSends::OnSend(std::wstring_view text, double typedAt, double now) {
  const std::wstring joined = bridge::JoinedParagraphs(text);
  if (joined.find_first_not_of(L" \r\n") == std::wstring::npos) return;
  Send send{joined, ParagraphCount(joined), typedAt, false};
  // Its line may have been read already, after it was typed.
  const auto line = std::ranges::find_if(lines_, [&](const Line& l) {
    return l.at >= typedAt && ShowsFromStart(l.text, send.text, send.paragraphs);
  });
  if (line != lines_.end()) {
    const bool told = line->told;
    if (!told) {
      due_.push_back(std::wstring(FirstParagraphs(line->shown, send.paragraphs)));
      send.acted = true;
    }
    lines_.erase(line);
    if (told) return;
  }
  sends_.push_back(std::move(send));
  if (sends_.size() > kKept) sends_.pop_front();
}

bool UserSends::ActOnTold(std::wstring_view body, double now) {
  Expire(now);
  auto shows = [&](bool acted) {
    return [&, acted](const Send& s) { return s.acted == acted && ShowsFromStart(body, s.text, s.paragraphs); };
  };
  if (const auto waiting = std::ranges::find_if(sends_, shows(false)); waiting != sends_.end()) {
    sends_.erase(waiting);
    return true;
  }
  if (const auto acted = std::ranges::find_if(sends_, shows(true)); acted != sends_.end()) {
    sends_.erase(acted);
    return false;
  }
  lines_.push_back({std::wstring(body), {}, now, true});
  if (lines_.size() > kKept) lines_.pop_front();
  return true;
}

std::vector<std::wstring> UserSends::TakeShown(std::span<const std::wstring_view> paragraphs,
                                               std::wstring_view ownNick, double now) {
  Expire(now);
  std::vector<std::wstring> shown;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    if (!IsOwnLine(paragraphs[i], ownNick)) continue;
    const std::size_t reach = std::min(paragraphs.size() - i, kLineParagraphs);
    const std::span<const std::wstring_view> from = paragraphs.subspan(i, reach);
    const std::wstring body = BodyOf(from, reach);
    const auto send = std::ranges::find_if(
        sends_, [&](const Send& s) { return !s.acted && ShowsFromStart(body, s.text, s.paragraphs); });
    if (send == sends_.end()) {
      lines_.push_back({body, bridge::JoinedParagraphs(from), now, false});
      if (lines_.size() > kKept) lines_.pop_front();
      continue;
    }
    const std::size_t count = std::min(send->paragraphs, reach);
    shown.push_back(bridge::JoinedParagraphs(from.subspan(0, count)));
    send->acted = true;
    i += count - 1;
  }
  return shown;
}

bool UserSends::Waiting() const {
  return std::ranges::any_of(sends_, [](const Send& s) { return !s.acted; });
}

std::vector<std::wstring> UserSends::TakeDue() { return std::exchange(due_, {}); }

std::size_t UserSends::ShownAt(std::span<const std::wstring_view> paragraphs, std::wstring_view ownNick) const {
  if (paragraphs.empty() || !IsOwnLine(paragraphs[0], ownNick)) return 0;
  for (const Send& send : sends_) {
    if (send.paragraphs <= paragraphs.size() &&
        ShowsPost(BodyOf(paragraphs, send.paragraphs), send.text, true, false))
      return send.paragraphs;
  }
  return 0;
}

std::size_t UserSends::LaterShownAt(std::span<const std::wstring_view> paragraphs,
                                     std::wstring_view ownNick) const {
  for (std::size_t i = 1; i < paragraphs.size(); ++i)
    if (ShownAt(paragraphs.subspan(i), ownNick)) return i;
  return 0;
}

void UserSends::Expire(double now) {
  std::erase_if(sends_, [&](const Send& s) { return now - s.typedAt > kWaitSeconds; });
  std::erase_if(lines_, [&](const Line& l) { return now - l.at > kLineSeconds; });
}

}  // namespace bot
