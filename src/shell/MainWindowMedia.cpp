// The media tab's connections: the recorder, the playlist and the live chooser, the TV window and the site pages
// through their connect functions; the video pane.
#include "media/MciMediaPlayer.h"
#include "shell/MainWindow.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

void MainWindow::ConnectMedia() {
  mediaPanel.ConnectRecorder(RecorderContextOf(parts_));
  if (auto* mci = dynamic_cast<media::MciMediaPlayer*>(mediaPlayer_.get())) mci->SetVideoWindow(mediaPanel.VideoPane());
  mediaPanel.Connect(MediaPanelContextOf(parts_));
  LiveTvWindow = std::make_unique<media::LiveTvWindow>(TvWindowContextOf(parts_));
  parts_.features.tvWindow = LiveTvWindow.get();
  RECT outer{};
  GetWindowRect(hwnd(), &outer);
  const int narrow = outer.right - outer.left;
  webPages.Connect(WebPagesContextOf(parts_, narrow, narrow + kPartnerColumnWidth));
}

}  // namespace shell
