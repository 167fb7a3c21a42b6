// The media tab's connections: the recorder with the platform's MCI and dialogs, the playlist and the live
// chooser with MediaPlayer, the room and the shared scratch boxes.
#include "bridge/client/CodePage1256.h"
#include "bridge/client/PostToRoom.h"
#include "media/MainCommonDialog.h"
#include "media/MciMediaPlayer.h"
#include "media/converter/Form6.h"
#include "shell/Form1.h"
#include "shell/ShellTexts.h"

namespace shell {

void Form1::ConnectMedia() {
  mediaPanel.recorder.Connect(
      {.mci = mciSender_,
       .store = store_,
       .launch = media::LaunchProgram,
       .chooseSaveName = [this](const std::wstring& folder, const std::wstring& name) {
         return media::ShowRecordingSaveDialog(hwnd(), folder, name);
       }});
  // The converter window is loaded afresh for each showing, modal over the main window.
  mediaPanel.xpButton17.onClick = [this] { media::Form6(store_, programFolder_, hwnd()).ShowConverter(); };
  if (auto* mci = dynamic_cast<media::MciMediaPlayer*>(mediaPlayer_.get())) mci->SetVideoWindow(mediaPanel.VideoPane());
  // PlaylistAutoNext is Check1(0): its click goes through Check1's one handler.
  mediaPanel.PlaylistAutoNext.onClick = [this] { biblePanel.Check1Click(0); };
  mediaPanel.Connect({.player = MediaPlayer,
                      .store = store_,
                      .roomTitle = [this] { return fields_.room.RoomTitle; },
                      .post = [this](std::string_view rtf) { bridge::PostToRoom(fields_.room, RoomChooser.Text(), bridge::FromCodePage1256(rtf)); },
                      .noticeBuffer = buffers.NoticeBuffer,
                      .postBuffer = buffers.PostBuffer,
                      .showTvWindow = [this] { Form7->Show(); }});
  Form7 = std::make_unique<media::Form7>(media::Form7Context{
      .store = store_,
      .player = *tvWindowPlayer_,
      .drawVideoIn = [this](HWND pane) {
        if (auto* mci = dynamic_cast<media::MciMediaPlayer*>(tvWindowPlayer_.get())) mci->SetVideoWindow(pane);
      },
      .createWebView = webViews_});
  RECT outer{};
  GetWindowRect(hwnd(), &outer);
  const int narrow = outer.right - outer.left;
  webPages.Connect({.store = store_,
                    .mainWindow = hwnd(),
                    .narrowWidth = narrow,
                    .wideWidth = narrow + kPartnerColumnWidth});
}

}  // namespace shell
