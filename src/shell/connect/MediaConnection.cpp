/*
 * Builds the contexts of the recorder, the media panel, the live TV window and the web pages.
 * Values that can change, such as the main window's handle, the room title and the chosen room,
 * are mostly fetched inside callbacks at the moment of use.
 */
#include "bridge/client/CodePage1256.h"
#include "bridge/client/PostToRoom.h"
#include "media/LiveTvWindow.h"
#include "media/MainCommonDialog.h"
#include "media/MciMediaPlayer.h"
#include "media/converter/ConverterWindow.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

media::RecorderContext RecorderContextOf(MainWindowParts& parts) {
  auto launch = parts.launchProgram;
  // An unset std::function tests false, and calling it would throw, so the default is put in
  // before the recorder gets it.
  if (!launch) launch = media::LaunchProgram;
  return {.mci = parts.mciSender,
          .store = parts.store,
          .launch = std::move(launch),
          .chooseSaveName = [window = parts.mainWindow](const std::wstring& folder, const std::wstring& name) {
            return media::ShowRecordingSaveDialog(window(), folder, name);
          },
          // The converter window is loaded afresh for each showing, modal over the main window.
          .showConverter = [&store = parts.store, &folder = parts.programFolder, window = parts.mainWindow] {
            // The window function is copied, but the store and the folder are held by reference
            // and must outlive the recorder.
            media::ConverterWindow(store, folder, window()).ShowConverter();
          }};
}

media::MediaPanelContext MediaPanelContextOf(MainWindowParts& parts) {
  bridge::RoomState& room = parts.fields.room;
  MainWindowFeatures& f = parts.features;
  return {.player = parts.mediaPlayer,
          .store = parts.store,
          .roomTitle = [&room] { return room.RoomTitle; },
          .post = [&room, chooser = parts.roomChooserText](std::string_view rtf) {
            // The chooser is asked at each post, so a post goes to the room chosen at that time.
            // The RTF bytes are converted from code page 1256 first.
            bridge::PostToRoom(room, chooser(), bridge::FromCodePage1256(rtf));
          },
          .noticeBuffer = parts.buffers.NoticeBuffer,
          .postBuffer = parts.buffers.PostBuffer,
          .showTvWindow =
              [&f] {
                if (f.tvWindow) f.tvWindow->Show();
              }};
}

media::LiveTvContext TvWindowContextOf(MainWindowParts& parts) {
  media::MediaPlayer& player = parts.tvWindowPlayer;
  return {.store = parts.store,
          .player = player,
          .drawVideoIn =
              [&player](HWND pane) {
                // Only the MCI player can be given a pane to draw in; with another kind of player,
                // such as a replacement in a test, the cast gives null and nothing happens.
                if (auto* mci = dynamic_cast<media::MciMediaPlayer*>(&player)) mci->SetVideoWindow(pane);
              },
          .dropVideoPane =
              [&player](HWND pane) {
                if (auto* mci = dynamic_cast<media::MciMediaPlayer*>(&player)) mci->DropVideoWindow(pane);
              },
          .createWebView = parts.webViews};
}

media::WebPagesContext WebPagesContextOf(MainWindowParts& parts, int narrowWidth, int wideWidth) {
  // Here the handle is fetched at once, so the main window must already exist when this is called.
  return {.store = parts.store, .mainWindow = parts.mainWindow(), .narrowWidth = narrowWidth, .wideWidth = wideWidth};
}

}  // namespace shell
