#pragma once
// The media tab's controls as the tests reach them; the tab keeps them from every other part.
#include <string>

#include "media/MediaPanel.h"
#include "support/controls/RecorderFrameControls.h"

namespace support {

class MediaPanelControls {
 public:
  explicit MediaPanelControls(media::MediaPanel& p)
      : xpButton17(RecorderFrameControls(p.recorder).xpButton17), NowPlayingTemplate(p.NowPlayingTemplate), PlaylistTitles(p.PlaylistTitles),
        PlaylistFiles(p.PlaylistFiles), PlaylistAutoNext(p.PlaylistAutoNext),
        AnnouncePlaylistTitle(p.AnnouncePlaylistTitle), PlaybackTimeLabel(p.PlaybackTimeLabel),
        TemplateTextColour(p.TemplateTextColour), xpButton11(p.xpButton11), xpButton12(p.xpButton12),
        xpButton13(p.xpButton13), NowPlayingBuffer(p.NowPlayingBuffer), transport(p.transport),
        LiveStreamChooser(p.LiveStreamChooser), xpButton8(p.xpButton8), playlistTip(p.playlistTip) {}

  tovimo::ui::Button& xpButton17;  // the recorder's converter button
  tovimo::ui::RichTextBox& NowPlayingTemplate;
  tovimo::ui::ListBox &PlaylistTitles, &PlaylistFiles;
  tovimo::ui::CheckBox &PlaylistAutoNext, &AnnouncePlaylistTitle;
  tovimo::ui::Label& PlaybackTimeLabel;
  media::SwatchButton& TemplateTextColour;
  tovimo::ui::Button &xpButton11, &xpButton12, &xpButton13;
  tovimo::ui::RichTextBox& NowPlayingBuffer;
  media::TransportBar& transport;
  tovimo::ui::ComboBox& LiveStreamChooser;
  tovimo::ui::Button& xpButton8;
  const std::wstring& playlistTip;  // the tooltip PlaylistTitles shows
};

}  // namespace support
