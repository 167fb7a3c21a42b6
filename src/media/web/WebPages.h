#pragma once
// The main window's web views: SiteBrowser on its own tab with four site buttons and the load's progress bar,
// and PartnerRoomBrowser in the frame "الاصدقاء" with fourteen partner-room buttons, in a column past the
// tabs that the width button shows and hides.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "media/web/WebView.h"
#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ProgressBar.h"

namespace support {
class WebPagesControls;
}

namespace media {

struct WebPagesContext {
  settings::SettingsStore& store;
  HWND mainWindow;
  // The main window's outer widths, in pixels: without and with the partner column.
  int narrowWidth, wideWidth;
};

class WebPages {
 public:
  // sitePage: the tab's page; partnerColumn: the column past the tabs; widthButton: WidthButton's place.
  bool Create(HWND parent, const tovimo::ui::Rect& sitePage, const tovimo::ui::Rect& partnerColumn,
              const tovimo::ui::Rect& widthButton, const WebViewFactory& createWebView);
  void Connect(WebPagesContext context) { context_.emplace(std::move(context)); }
  tovimo::ui::Form& sitesForm() { return sitesForm_; }

  // site: 0 to 2 for SiteButtons, 3 for ProgramSiteButton.
  void OpenSitePage(int site);
  void ToggleMainWindowWidth();
  void OpenPartnerRoomPage(int index);
  void TrackPageProgress(long progress, long maximum);
  void FinishPageProgress();
  // Both browsers go to the start picture.
  void ShowStartPicture(const std::wstring& address);

 private:
  // The tests reach the controls through their own view.
  friend class ::support::WebPagesControls;
  std::unique_ptr<WebView> SiteBrowser, PartnerRoomBrowser;
  tovimo::ui::ProgressBar PageLoadProgress;
  std::array<tovimo::ui::Button, 3> SiteButtons;  // indexes 0 to 2
  tovimo::ui::Button ProgramSiteButton;
  tovimo::ui::Button WidthButton;
  tovimo::ui::Frame partnersFrame;
  std::array<tovimo::ui::Button, 14> PartnerRoomButtons;
  tovimo::ui::Label PartnerRoomTitle;

  std::optional<WebPagesContext> context_;
  int widened_ = 0;
  tovimo::ui::Form sitesForm_;
};

}  // namespace media
