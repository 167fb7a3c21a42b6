#pragma once
// The web views' controls as the tests reach them; the web pages keep them from every other part.
#include <array>
#include <memory>

#include "media/web/WebPages.h"

namespace support {

class WebPagesControls {
 public:
  explicit WebPagesControls(media::WebPages& w)
      : SiteBrowser(w.SiteBrowser), PartnerRoomBrowser(w.PartnerRoomBrowser), PageLoadProgress(w.PageLoadProgress),
        SiteButtons(w.SiteButtons), ProgramSiteButton(w.ProgramSiteButton), WidthButton(w.WidthButton),
        partnersFrame(w.partnersFrame), PartnerRoomButtons(w.PartnerRoomButtons),
        PartnerRoomTitle(w.PartnerRoomTitle) {}

  std::unique_ptr<media::WebView> &SiteBrowser, &PartnerRoomBrowser;
  tovimo::ui::ProgressBar& PageLoadProgress;
  std::array<tovimo::ui::Button, 3>& SiteButtons;
  tovimo::ui::Button &ProgramSiteButton, &WidthButton;
  tovimo::ui::Frame& partnersFrame;
  std::array<tovimo::ui::Button, 14>& PartnerRoomButtons;
  tovimo::ui::Label& PartnerRoomTitle;
};

}  // namespace support
