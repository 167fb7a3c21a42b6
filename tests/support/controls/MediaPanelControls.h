/*
 * Gives a test direct references to a media panel's widgets, all bound in one constructor.
 * Clicking, filling or reading a member acts on the live panel, so the panel must outlive this
 * object. One button is fetched through a second wrapper, built around the panel's recorder.
 */
#pragma once
// The media tab's controls as the tests reach them; the tab keeps them from every other part.
#include <string>

#include "media/MediaPanel.h"
#include "support/controls/RecorderFrameControls.h"

namespace support {

class MediaPanelControls {
 public:
  // The temporary RecorderFrameControls is gone once ConverterButton is bound, but the reference
  // stays good: it names the recorder's own button, not anything held in the temporary.
  explicit MediaPanelControls(media::MediaPanel& p)
      : ConverterButton(RecorderFrameControls(p.recorder).ConverterButton), NowPlayingTemplate(p.NowPlayingTemplate),
        PlaylistTitles(p.PlaylistTitles), PlaylistFiles(p.PlaylistFiles), PlaylistAutoNext(p.PlaylistAutoNext),
        AnnouncePlaylistTitle(p.AnnouncePlaylistTitle), PlaybackTimeLabel(p.PlaybackTimeLabel),
        TemplateTextColour(p.TemplateTextColour), AddToPlaylistButton(p.AddToPlaylistButton),
        RemoveFromPlaylistButton(p.RemoveFromPlaylistButton), ClearPlaylistButton(p.ClearPlaylistButton),
        NowPlayingBuffer(p.NowPlayingBuffer), transport(p.transport), LiveStreamChooser(p.LiveStreamChooser),
        PlayLiveStreamButton(p.PlayLiveStreamButton), playlistTip(p.playlistTip) {}

  tovimo::ui::Button& ConverterButton;  // the recorder's converter button
  tovimo::ui::RichTextBox& NowPlayingTemplate;
  tovimo::ui::ListBox &PlaylistTitles, &PlaylistFiles;
  tovimo::ui::CheckBox &PlaylistAutoNext, &AnnouncePlaylistTitle;
  tovimo::ui::Label& PlaybackTimeLabel;
  media::SwatchButton& TemplateTextColour;
  tovimo::ui::Button &AddToPlaylistButton, &RemoveFromPlaylistButton, &ClearPlaylistButton;
  tovimo::ui::RichTextBox& NowPlayingBuffer;
  // The bar as a whole; wrap it in TransportBarControls to reach its buttons and sliders.
  media::TransportBar& transport;
  tovimo::ui::ComboBox& LiveStreamChooser;
  tovimo::ui::Button& PlayLiveStreamButton;
  const std::wstring& playlistTip;  // the tooltip PlaylistTitles shows
};

}  // namespace support
