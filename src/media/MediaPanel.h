#pragma once
// The media tab of the main window: the sound recorder, the playlist with its player and now-playing notice,
// and the live radio and TV chooser.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "media/MediaPlayer.h"
#include "media/PlaylistStore.h"
#include "media/RecorderFrame.h"
#include "media/SwatchButton.h"
#include "media/TransportBar.h"
#include "media/PlaylistFileDialog.h"
#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ColorSwatch.h"
#include "ui/ComboBox.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/RichTextBox.h"
#include "ui/SettingBinder.h"
#include "ui/Timer.h"

namespace support {
class MediaPanelControls;
}

namespace media {

struct MediaPanelContext {
  // MediaPlayer: the playlist's and the live streams' player.
  MediaPlayer& player;
  settings::SettingsStore& store;
  // The chosen room's title (RoomTitle) and the room post (PostToRoom), which posts nothing while no room is
  // attached.
  std::function<std::wstring()> roomTitle;
  std::function<void(std::string_view rtf)> post;
  // The shared scratch boxes the notice is composed in.
  tovimo::ui::RichTextBox& noticeBuffer;
  tovimo::ui::RichTextBox& postBuffer;
  // Opens the live TV window, or brings it forward when it is open.
  std::function<void()> showTvWindow;
};

class MediaPanel {
 public:
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  void Connect(MediaPanelContext context) {
    context_.emplace(std::move(context));
    transport.Connect(context_->player);
    // An address that opens after the click shows its time, or its error, once it has opened.
    context_->player.onLoaded = [this] { ShowPlaybackTime(); };
  }
  // The recorder's device, store, dialogs and the converter; its buttons do nothing before.
  void ConnectRecorder(RecorderContext context) { recorder.Connect(std::move(context)); }
  tovimo::ui::Form& form() { return form_; }
  // The pane the player draws video in.
  HWND VideoPane() const { return videoPane_; }

  void SelectPlaylistEntry();
  void PlayPlaylistEntry();
  void AddPlaylistFiles();
  void RemovePlaylistEntry();
  void ClearPlaylist();
  void PickPlaylistColour(int index);
  void TogglePlaylistAutoNext();
  void AdvancePlaylist();
  void ComposeNowPlayingNotice(const std::wstring& title);
  void PlayLiveStream();

  // The start-up's and the shutdown's playlist steps.
  void LoadPlaylist();
  void SavePlaylist();
  // The start-up's default of an empty now-playing template.
  void FillDefaults();
  // Names the control that holds the media tab's main setting, the now-playing template.
  void BindSettings(tovimo::ui::SettingBinder& binder);

 private:
  // The tests reach the controls through their own view.
  friend class ::support::MediaPanelControls;
  RecorderFrame recorder;

  tovimo::ui::RichTextBox NowPlayingTemplate;
  tovimo::ui::ListBox PlaylistTitles;  // its rows are stored in section "List25"
  tovimo::ui::ListBox PlaylistFiles;   // hidden
  tovimo::ui::CheckBox PlaylistAutoNext;
  tovimo::ui::CheckBox AnnouncePlaylistTitle;
  tovimo::ui::Label PlaybackTimeLabel;
  SwatchButton TemplateTextColour;
  SwatchButton NowPlayingColour;
  tovimo::ui::Button AddToPlaylistButton, RemoveFromPlaylistButton, ClearPlaylistButton;
  tovimo::ui::RichTextBox NowPlayingBuffer;  // hidden, empty between uses
  // Ticks every 100 ms while PlaylistAutoNext is checked.
  tovimo::ui::Timer PlaylistTimer;
  // Play, pause, stop, position and volume of MediaPlayer, under the pane it draws in.
  TransportBar transport;
  tovimo::ui::ComboBox LiveStreamChooser;
  tovimo::ui::Button PlayLiveStreamButton;
  // The tooltip PlaylistTitles shows: its selected row's text.
  std::wstring playlistTip;

  void Play(const std::wstring& path);
  void SetPlaylistTip(const std::wstring& text);
  // The player's duration and position, or the error of an address it could not load.
  void ShowPlaybackTime();

  std::optional<MediaPanelContext> context_;
  tovimo::ui::Form form_;
  tovimo::ui::Label templateLabel_;
  HWND videoPane_ = nullptr;
  HWND playlistTip_ = nullptr;
  std::unique_ptr<PlaylistFileDialog> playlistDialog;
};

}  // namespace media
