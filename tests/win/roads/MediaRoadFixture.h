#pragma once
// The media tab's road fixture, shared by the playlist's roads and the live roads.
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "UserActions.h"
#include "media/MediaPanel.h"
#include "settings/SettingsTexts.h"
#include "shell/ShellTexts.h"
#include "support/controls/MediaPanelControls.h"

namespace roads {

inline constexpr int kMediaTab = 6;

class MediaRoads : public RoadTest {
 protected:
  support::MediaPanelControls media() { return support::MediaPanelControls(main().mediaPanel); }
  // A playlist kept by an earlier run, which the start-up loads.
  void StorePlaylist(const std::vector<std::wstring>& names) {
    const std::wstring app = settings::kApplicationKey;
    for (size_t i = 0; i < names.size(); ++i) {
      store.Write(app, L"SETTING", L"SAVEINTEXT" + std::to_wstring(i), L"C:\\talks\\" + names[i]);
      store.Write(app, L"List25", L"Saveing" + std::to_wstring(i), std::to_wstring(i + 1) + L". " + names[i]);
    }
    store.Write(app, L"SETTING", L"R", std::to_wstring(names.size()));
    store.Write(app, L"List25", L"X", std::to_wstring(names.size()));
  }
  void ShowMedia() { ShowTab(shell::kFeatureTabs[kMediaTab]); }
  void DoubleClickRow(int row) {
    ChooseRow(media().PlaylistTitles, row);
    HWND list = media().PlaylistTitles.hwnd();
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_DBLCLK),
                 reinterpret_cast<LPARAM>(list));
    Pump(0);
  }
  // The person writes the notice's template.
  void WriteTemplate(const std::wstring& text) { TypeOver(media().NowPlayingTemplate, text); }
  // The player reports the end of its title; the next ticks of the playlist's timer see it.
  void TitleEnds() {
    mediaPlayer->SetState(media::PlayState::Stopped);
    for (int i = 0; i < 10; ++i) Pump(30);
  }
  std::vector<fakeclient::PostRecord> PostsAfterAWhile() {
    for (int i = 0; i < 10; ++i) Pump(30);
    return client.Posts();
  }
};

}  // namespace roads
