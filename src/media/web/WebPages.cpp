/*
 * Builds the two web panes with their buttons and drives them. Create makes the controls and
 * Connect supplies the store and main window; until both have run, the page and width buttons do
 * nothing. A click picks a table row by index, turns its address into a URL through the settings
 * store and navigates one pane. Both panes report to the one progress bar, so it follows whichever
 * page reported last.
 */
#include "media/web/WebPages.h"

#include <commctrl.h>

#include "media/MediaAddresses.h"
#include "media/MediaTexts.h"

namespace media {

bool WebPages::Create(HWND parent, const tovimo::ui::Rect& sitePage, const tovimo::ui::Rect& partnerColumn,
                      const tovimo::ui::Rect& widthButton, const WebViewFactory& createWebView) {
  if (!sitesForm_.Create({.parent = parent, .bounds = sitePage, .visible = false})) return false;
  HWND s = sitesForm_.hwnd();
  // Index 3 stands for ProgramSiteButton, so all four buttons share one table and one handler.
  // Their left edges are 8, 158, 308 and 458; the last ends at 598, short of the bar at 620.
  for (size_t i = 0; i < 4; ++i) {
    tovimo::ui::Button& button = i < 3 ? SiteButtons[i] : ProgramSiteButton;
    button.Create({s, {8 + static_cast<int>(i) * 150, 8, 140, 28}, kSitePages[i].caption});
    button.onClick = [this, i] { OpenSitePage(static_cast<int>(i)); };
  }
  PageLoadProgress.Create({s, {620, 12, sitePage.width - 636, 20}});
  SiteBrowser = createWebView(s, {8, 44, sitePage.width - 16, sitePage.height - 52});

  partnersFrame.Create({parent, partnerColumn, kPartnersCaption});
  // Shown with the wide window only.
  partnersFrame.SetVisible(false);
  HWND f = partnersFrame.hwnd();
  // Three gaps of 8 leave two equal columns: a column 300 wide gives buttons of 138 at 8 and 154.
  const int buttonWidth = (partnerColumn.width - 24) / 2;
  for (size_t i = 0; i < PartnerRoomButtons.size(); ++i) {
    const int column = static_cast<int>(i % 2), row = static_cast<int>(i / 2);
    PartnerRoomButtons[i].Create(
        {f, {8 + column * (buttonWidth + 8), 24 + row * 30, buttonWidth, 26}, kPartnerRooms[i].caption});
    PartnerRoomButtons[i].onClick = [this, i] { OpenPartnerRoomPage(static_cast<int>(i)); };
  }
  // Fourteen buttons fill seven rows, so the title sits at 24 + 210 + 4 = 238 and the browser at
  // 266, ending 8 above the column's bottom. More buttons need a larger row count here.
  const int titleTop = 24 + 7 * 30 + 4;
  PartnerRoomTitle.Create({f, {8, titleTop, partnerColumn.width - 16, 24}});
  PartnerRoomBrowser =
      createWebView(f, {8, titleTop + 28, partnerColumn.width - 16, partnerColumn.height - titleTop - 36});

  WidthButton.Create({parent, widthButton, kWidenCaption});
  WidthButton.onClick = [this] { ToggleMainWindowWidth(); };
  // A null view is skipped here and checked again before each navigation, so Create succeeds even
  // without a browser.
  for (WebView* view : {SiteBrowser.get(), PartnerRoomBrowser.get()}) {
    if (!view) continue;
    view->onProgress = [this](long progress, long maximum) { TrackPageProgress(progress, maximum); };
    view->onDocumentComplete = [this] { FinishPageProgress(); };
  }
  return true;
}

void WebPages::OpenSitePage(int site) {
  if (!context_ || !SiteBrowser || site < 0 || site >= static_cast<int>(std::size(kSitePages))) return;
  SiteBrowser->Navigate(AddressOf(context_->store, kSitePages[site].address));
}

// The window's measured width decides the direction. If wideWidth is 1200 but the window only
// reaches 1040, widened_ becomes 1040 and the next click narrows; a window resized by hand no
// longer matches and is widened.
void WebPages::ToggleMainWindowWidth() {
  if (!context_) return;
  RECT outer{};
  GetWindowRect(context_->mainWindow, &outer);
  // Wide is the width the last widening gave: a screen narrower than the wide width holds the window back.
  const bool wide = widened_ > 0 && outer.right - outer.left == widened_;
  WidthButton.SetText(wide ? kWidenCaption : kNarrowCaption);
  partnersFrame.SetVisible(!wide);
  SetWindowPos(context_->mainWindow, nullptr, 0, 0, wide ? context_->narrowWidth : context_->wideWidth,
               outer.bottom - outer.top, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  if (wide) return;
  GetWindowRect(context_->mainWindow, &outer);
  widened_ = outer.right - outer.left;
}

void WebPages::OpenPartnerRoomPage(int index) {
  if (!context_ || !PartnerRoomBrowser || index < 0 || index >= static_cast<int>(std::size(kPartnerRooms))) return;
  const PartnerRoom& room = kPartnerRooms[index];
  // A row without a title leaves both the page and the title as they were.
  if (!room.title) return;
  PartnerRoomBrowser->Navigate(AddressOf(context_->store, room.page));
  PartnerRoomTitle.SetText(room.title);
}

void WebPages::TrackPageProgress(long progress, long maximum) {
  // The bar takes what the page reports within its 32-bit range; a value it refuses leaves it as it was.
  if (maximum > 0) PageLoadProgress.SetRange(0, static_cast<int>(maximum));
  if (progress >= 0) PageLoadProgress.SetValue(static_cast<int>(progress));
}

void WebPages::FinishPageProgress() {
  // PBM_GETRANGE with FALSE returns the upper limit, so after a range of 0 to 1000 the bar goes to
  // 1000, which is full.
  PageLoadProgress.SetValue(static_cast<int>(SendMessageW(PageLoadProgress.hwnd(), PBM_GETRANGE, FALSE, 0)));
}

void WebPages::ShowStartPicture(const std::wstring& address) {
  if (address.empty()) return;
  if (SiteBrowser) SiteBrowser->Navigate(address);
  if (PartnerRoomBrowser) PartnerRoomBrowser->Navigate(address);
}

}  // namespace media
