#include "SimulatedHistory.h"

namespace bench {

void SimulatedHistory::Append(const std::vector<std::wstring>& paragraphs) {
  for (const std::wstring& paragraph : paragraphs) text_ += paragraph + L'\r';
  if (text_.size() <= capacity_) return;
  if (policy_ == TrimPolicy::OldestLines) DropOldestLinesDownTo(capacity_);
  if (policy_ == TrimPolicy::OldestHalf) DropOldestLinesDownTo(capacity_ / 2);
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
