#pragma once
// The debate's remaining-time post: its text and colour runs, shared by the bot's periodic post and the
// debate frame's "post now" button.
#include <cstdint>
#include <string>
#include <vector>

namespace bot {

// Colour of length characters from start (0xBBGGRR); later runs colour over earlier ones.
struct ColourRun {
  int start = 0;
  int length = 0;
  std::int32_t colour = 0;
};

struct ColouredText {
  std::wstring text;
  std::vector<ColourRun> runs;
};

// " (O)   [الوقت المتبقي]---[name]---[h:m:s]  (O)" with its runs at fixed positions, whatever the name's length.
ColouredText ComposeRemainingTime(const std::wstring& debaterName, const std::wstring& hours,
                                  const std::wstring& minutes, const std::wstring& seconds);

}  // namespace bot
