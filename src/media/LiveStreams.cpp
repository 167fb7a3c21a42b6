// The live chooser's play button: a stream plays in MediaPlayer, the channels watched as pages open the TV
// window.
#include <algorithm>

#include "media/MediaAddresses.h"
#include "media/MediaPanel.h"
#include "media/MediaTexts.h"

namespace media {

void MediaPanel::PlayLiveStream() {
  if (!context_) return;
  const int row = LiveStreamChooser.SelectedIndex();
  for (const LiveStreamRow& stream : kLiveStreams)
    if (stream.row == row) Play(AddressOf(context_->store, stream.address));
  if (row == kTvWindowRow && context_->showTvWindow) context_->showTvWindow();
  const std::wstring text = LiveStreamChooser.Text();
  const bool byText = std::any_of(std::begin(kTvWindowTexts), std::end(kTvWindowTexts),
                                  [&](const wchar_t* opening) { return text == opening; });
  if (byText && context_->showTvWindow) context_->showTvWindow();
}

}  // namespace media
