/*
 * Holds the simulated history as one string. Append adds a message, trims the front as the policy
 * says and then corrects the newest message's start; Length can report one planted value instead
 * of the real size.
 */
#include "SimulatedHistory.h"

namespace bench {

void SimulatedHistory::Append(const std::vector<std::wstring>& paragraphs) {
  const std::size_t start = text_.size();
  for (const std::wstring& paragraph : paragraphs) text_ += paragraph + L'\r';
  const std::size_t before = text_.size();
  if (policy_ == TrimPolicy::OldestParagraphs) {
    paragraphs_ += paragraphs.size();
    std::size_t cut = 0;
    // Each pass moves the cut past one CR, so a CR inside a paragraph would upset the count.
    for (; paragraphs_ > capacity_; --paragraphs_) cut = text_.find(L'\r', cut) + 1;
    text_.erase(0, cut);
  } else if (text_.size() > capacity_) {
    if (policy_ == TrimPolicy::OldestLines) DropOldestLinesDownTo(capacity_);
    if (policy_ == TrimPolicy::OldestHalf) DropOldestLinesDownTo(capacity_ / 2);
  }
  // Text dropped in front shifts the message: begun at 10 with 4 dropped, it starts at 6.
  newestStart_ = static_cast<long>(start - (before - text_.size()));
}

long SimulatedHistory::Length() {
  const long length = torn_ >= 0 && torn_ <= static_cast<long>(text_.size()) ? torn_ : static_cast<long>(text_.size());
  torn_ = -1;
  return length;
}

// Whole lines only: a line cut in the middle would be no line the client wrote.
void SimulatedHistory::DropOldestLinesDownTo(std::size_t length) {
  std::size_t cut = 0;
  while (text_.size() - cut > length) {
    const std::size_t end = text_.find(L'\r', cut);
    if (end == std::wstring::npos) break;
    cut = end + 1;
  }
  text_.erase(0, cut);
}

}  // namespace bench
