/*
 * Queues the program's posts with their times and matches each against messages shown under the
 * own nick. Both storing and matching first drop expired posts from the front, which works because
 * the queue is in time order.
 */
#include "bot/OwnPostEchoes.h"

#include <algorithm>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/ShownText.h"

namespace bot {

// Posts are remembered in the order they are made.
void OwnPostEchoes::ForgetLongPast(double now) {
  while (!posts_.empty() && now - posts_.front().at > kWaitSeconds) posts_.pop_front();
}

void OwnPostEchoes::Remember(std::wstring_view plainText, double now) {
  // Taken before the cut: a post of exactly 4096 characters is still whole, one of 4097 is known
  // by its start.
  const bool whole = plainText.size() <= kKeptLength;
  ForgetLongPast(now);
  posts_.push_back({std::wstring(plainText.substr(0, kKeptLength)), whole, now});
}

void OwnPostEchoes::AddWholeTexts(std::vector<std::wstring_view>& texts) const {
  for (const Post& post : posts_)
    if (post.whole) texts.push_back(post.text);
}

bool OwnPostEchoes::TakeBack(std::wstring_view shown, double now, std::size_t firstParagraphs) {
  ForgetLongPast(now);
  // The search runs from the front, so of two equal posts the older is taken and the other still
  // waits.
  const auto back = std::ranges::find_if(posts_, [&](const Post& post) {
    const bridge::TextPart part = post.whole ? bridge::TextPart::Whole : bridge::TextPart::Start;
    return bridge::ShowsPost(shown, post.text, part) ||
           (firstParagraphs > 0 &&
            bridge::ShowsPost(shown, bridge::FirstParagraphs(post.text, firstParagraphs), bridge::TextPart::Whole));
  });
  if (back == posts_.end()) return false;
  posts_.erase(back);
  return true;
}

}  // namespace bot
