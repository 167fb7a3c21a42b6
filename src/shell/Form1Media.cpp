// The media tab's connections: the recorder, the playlist and the live chooser, the TV window and the site pages
// through their connect functions; the video pane.
#include "media/MciMediaPlayer.h"
#include "shell/Form1.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

void Form1::ConnectMedia() {
  mediaPanel.ConnectRecorder(RecorderContextOf(parts_));
  if (auto* mci = dynamic_cast<media::MciMediaPlayer*>(mediaPlayer_.get())) mci->SetVideoWindow(mediaPanel.VideoPane());
  mediaPanel.Connect(MediaPanelContextOf(parts_));
  Form7 = std::make_unique<media::Form7>(TvWindowContextOf(parts_));
  parts_.features.tvWindow = Form7.get();
  RECT outer{};
  GetWindowRect(hwnd(), &outer);
  const int narrow = outer.right - outer.left;
  webPages.Connect(WebPagesContextOf(parts_, narrow, narrow + kPartnerColumnWidth));
}

}  // namespace shell
