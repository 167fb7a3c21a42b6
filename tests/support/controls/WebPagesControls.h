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
        xpButto(w.xpButto), xpButton5(w.xpButton5), xpButto24(w.xpButto24), partnersFrame(w.partnersFrame),
        pButton14(w.pButton14), PartnerRoomTitle(w.PartnerRoomTitle) {}

  std::unique_ptr<media::WebView> &SiteBrowser, &PartnerRoomBrowser;
  tovimo::ui::ProgressBar& PageLoadProgress;
  std::array<tovimo::ui::Button, 3>& xpButto;
  tovimo::ui::Button &xpButton5, &xpButto24;
  tovimo::ui::Frame& partnersFrame;
  std::array<tovimo::ui::Button, 14>& pButton14;
  tovimo::ui::Label& PartnerRoomTitle;
};

}  // namespace support
