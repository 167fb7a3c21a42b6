/*
 * Builds the media tab's controls at fixed places on a form that starts hidden, and points their
 * events at the panel's methods. The player and the settings store come separately through
 * Connect, so handlers such as PlayPlaylistEntry and AdvancePlaylist return early until then.
 */
#include "media/MediaPanel.h"

#include "media/MediaTexts.h"
#include "ui/NativeChild.h"

namespace media {

bool MediaPanel::Create(HWND parent, const tovimo::ui::Rect& bounds) {
  // The form's failure is the only one reported; the controls below are its children and need its
  // window first.
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  recorder.Create(p, {8, 8, 430, 250});
  templateLabel_.Create({p, {8, 266, 430, 24}, kNowPlayingTemplateText});
  NowPlayingTemplate.Create({p, {8, 292, 430, 80}, true, false, true, true});
  TemplateTextColour.Create({p, {8, 380, 30, 24}});
  NowPlayingColour.Create({p, {46, 380, 30, 24}, 0x0000FF});
  PlaylistAutoNext.Create({p, {90, 380, 150, 24}, kAutoNextCaption});
  AnnouncePlaylistTitle.Create({p, {250, 380, 150, 24}, kAnnounceCaption});
  LiveStreamChooser.Create({p, {8, 420, 330, 28}, true, false, 320});
  PlayLiveStreamButton.Create({p, {346, 420, 92, 28}, kPlayCaption});
  PlaylistTitles.Create({p, {450, 8, 500, 260}, false, WS_VSCROLL | WS_HSCROLL});
  // Holds the path for the title at the same index, so rows are added to both lists together.
  PlaylistFiles.Create({p, {450, 8, 500, 260}, false, WS_VSCROLL});
  PlaylistFiles.SetVisible(false);
  AddToPlaylistButton.Create({p, {450, 272, 160, 28}, kAddToListCaption});
  RemoveFromPlaylistButton.Create({p, {620, 272, 160, 28}, kRemoveSelectedCaption});
  ClearPlaylistButton.Create({p, {790, 272, 160, 28}, kClearListCaption});
  PlaybackTimeLabel.Create({p, {450, 306, 500, 24}});
  videoPane_ = tovimo::ui::CreateNativeChild(p, L"STATIC", SS_BLACKRECT, {450, 336, 500, 220});
  transport.Create(p, {450, 562, 500, 62});
  NowPlayingBuffer.Create({.parent = p, .bounds = {0, 0, 10, 10}, .visible = false});

  // Array order matters: kLiveStreams and kTvWindowRow name rows by index, so row 3 has to stay
  // the one that opens the TV window.
  for (const wchar_t* row : kLiveChooserRows) LiveStreamChooser.AddItem(row);
  LiveStreamChooser.SetText(kLiveChooserStart);
  // Sets only the pace; TogglePlaylistAutoNext switches the timer on and off with the check box.
  PlaylistTimer.SetInterval(100);
  PlaylistTimer.onTick = [this] { AdvancePlaylist(); };
  PlaylistTitles.onSelectionChanged = [this] { SelectPlaylistEntry(); };
  PlaylistTitles.onDoubleClick = [this] { PlayPlaylistEntry(); };
  AddToPlaylistButton.onClick = [this] { AddPlaylistFiles(); };
  RemoveFromPlaylistButton.onClick = [this] { RemovePlaylistEntry(); };
  ClearPlaylistButton.onClick = [this] { ClearPlaylist(); };
  // Index 0 also recolours the selected text of the template, while index 1 changes only its
  // swatch.
  TemplateTextColour.onClick = [this] { PickPlaylistColour(0); };
  NowPlayingColour.onClick = [this] { PickPlaylistColour(1); };
  PlaylistAutoNext.onClick = [this] { TogglePlaylistAutoNext(); };
  PlayLiveStreamButton.onClick = [this] { PlayLiveStream(); };
  return true;
}

void MediaPanel::BindSettings(tovimo::ui::SettingBinder& binder) {
  binder.Bind(settings::MainSetting::NowPlayingTemplate, NowPlayingTemplate);
}

}  // namespace media
