/*
 * Builds the main window and runs its tabs, layout, tray menu and closing. Load creates the form
 * and controls, connects the panels, binds the settings and only then runs the startup steps,
 * since each stage uses what the one before it made. The tab control only draws the tabs: the
 * pages are separate sibling windows listed in pages_, which ShowPage shows or hides and
 * LayoutPages fits into the tab's display area. Closing runs the shutdown steps through Unload.
 */
#include "shell/MainWindow.h"

#include <cstdlib>
#include <ctime>

#include "bridge/client/HotKeys.h"
#include "bridge/client/Registry.h"
#include "settings/SettingsSection.h"
#include "shell/AboutWindow.h"
#include "shell/ShellTexts.h"
#include "ui/NativeChild.h"
#include "ui/ScreenUnits.h"

namespace shell {
namespace {

using tovimo::ui::Rect;
// The size is that of the whole window with its frame; the client area is smaller, so
// CreateControls asks the form for it before sizing the column and the tabs.
constexpr int kWidth = 1190, kHeight = 760, kTop = 44;
// The room column stands on the leading side under the room chooser; the feature tabs fill the rest.
constexpr int kRoomColumnWidth = 180, kTabsLeft = 8 + kRoomColumnWidth + 8;

}  // namespace

bool MainWindow::Load() {
  // Seeds the C library's rand with the time, so its sequence differs from one start to another.
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  // A failed creation ends Load before any control is made. endsProgram_ decides whether
  // destroying this window also ends the message loop.
  if (!form_.Create({.caption = kMainWindowCaption,
                     .bounds = {CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight},
                     .rightToLeft = true,
                     .exStyle = WS_EX_APPWINDOW,
                     .quitOnDestroy = endsProgram_}))
    return false;
  CreateControls();
  ConnectPanels();
  BindSettings();
  trayMenu_ = std::make_unique<TrayMenu>(hwnd());
  trayMenu_->prayerTimes = [this] { return prayerPanel.TodaysPrayerTimes(); };
  trayMenu_->onAbout = [this](HWND owner) { ShowAboutWindow(owner); };
  // Ends at once: the shutdown's saves do not run on this path.
  trayMenu_->onExit = [this] { DestroyWindow(hwnd()); };
  trayIcon_.onClick = [this] { ShowWindow(hwnd(), SW_SHOW); };
  trayIcon_.onMouseUp = [this](int button) {
    if (button == 2) trayMenu_->Popup();
  };
  // Runs the shutdown steps and leaves the handler's bool argument untouched.
  form_.onClose = [this](bool&) { Unload(); };
  form_.onResize = [this](int, int) { LayoutPages(); };
  form_.onMessage = [this](UINT msg, WPARAM, LPARAM lParam, LRESULT&) {
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    // The message is tested first because lParam points to an NMHDR only for WM_NOTIFY; the later
    // tests read through it and must not run for other messages.
    if (msg != WM_NOTIFY || header->hwndFrom != tabs_ || header->code != TCN_SELCHANGE) return false;
    ShowPage(static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)));
    return true;
  };
  // Comes after the panels are connected and their settings bound, so the steps find both in
  // place.
  RunSteps(StartupSteps());
  bridge::RegisterRoomHotKey(hwnd(), fields_.room, bridge::kKickHotKeyId, 0, VK_F7);
  bridge::RegisterRoomHotKey(hwnd(), fields_.room, bridge::kRedDotHotKeyId, 0, VK_F8);
  fields_.room.OwnNick = bridge::ReadOwnNick();
  return true;
}

void MainWindow::CreateControls() {
  HWND p = hwnd();
  roomLabel_.Create({p, {8, 12, 60, 26}, kRoomChooserLabel});
  RoomChooser.Create({p, {72, 8, 360, 28}, false, false, 300});
  hideButton_.Create({p, {kWidth - 70, 6, 40, 32}, kHideToTrayCaption});
  aboutButton_.Create({p, {kWidth - 116, 6, 40, 32}, kAboutButtonCaption});
  hideButton_.onClick = [this] { ShowWindow(hwnd(), SW_HIDE); };
  aboutButton_.onClick = [this] { ShowAboutWindow(hwnd()); };

  SIZE client = form_.ClientSize();
  roomControls.Create(p, {440, 8, 120, 28}, {8, kTop, kRoomColumnWidth, client.cy - kTop - 8});
  tabs_ = tovimo::ui::CreateNativeChild(p, WC_TABCONTROLW, WS_CLIPSIBLINGS,
                            {kTabsLeft, kTop, client.cx - kTabsLeft - 8, client.cy - kTop - 8});
  // Takes away the sunken edge after creation, leaving the other extended styles as they are.
  SetWindowLongPtrW(tabs_, GWL_EXSTYLE, GetWindowLongPtrW(tabs_, GWL_EXSTYLE) & ~WS_EX_CLIENTEDGE);
  for (size_t i = 0; i < std::size(kFeatureTabs); ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    // TCITEMW wants a non-const pointer although inserting an item only reads the text.
    item.pszText = const_cast<wchar_t*>(kFeatureTabs[i]);
    SendMessageW(tabs_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
  }
  RECT display{kTabsLeft, kTop, client.cx - 8, client.cy - 8};
  // With FALSE the message turns the control's rectangle into the area left for a page under the
  // tabs.
  SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  Rect page{display.left, display.top, display.right - display.left, display.bottom - display.top};
  // The hadith tab is shared by two panels: a page 901 wide gives 540 to the collections, and the
  // search takes the remaining 361, so rounding leaves no gap.
  Rect hadithPart{page.x, page.y, page.width * 3 / 5, page.height};
  Rect searchPart{page.x + hadithPart.width, page.y, page.width - hadithPart.width, page.height};

  buffers.Create(p);
  PostStylesWindow = std::make_unique<posting::PostStylesWindow>(store_, p);
  botPanel.Create(p, page);
  // This panel is given the right and bottom edges, where the others get a width and height.
  quranPanel.Create(p, {page.x, page.y, page.x + page.width, page.y + page.height});
  hadithCollectionsPanel.Create(p, hadithPart);
  hadithSearchPanel.Create(p, searchPart);
  libraryPanel.Create(p, page);
  biblePanel.Create(p, page);
  prayerPanel.Create(p, page, [this](HWND prayerPage) {
    announcements2Frame.CreatePace(prayerPage, prayer::PrayerPanel::kAnnouncements2ControlsAt);
  });
  timedPosts.Create(p);
  announcements2Frame.Create(prayerPanel.form().hwnd(), prayer::PrayerPanel::kAnnouncements2ControlsAt);
  debateFrame.Create(prayerPanel.form().hwnd(), prayer::PrayerPanel::kDebateFrameBounds);
  mediaPanel.Create(p, page);
  // Keeps the first client width as the limit for the tabs; the web pages' column begins at that
  // same x.
  tabsClientWidth_ = client.cx;
  webPages.Create(p, page, {client.cx, kTop, kPartnerColumnWidth - 8, client.cy - kTop - 8},
                  {kWidth - 162, 6, 40, 32}, webViews_);
  // The order must follow kFeatureTabs, because the selected tab's number is used as the index
  // here. The hadith entry holds two windows that are shown together.
  pages_ = {{botPanel.form().hwnd()},
            {quranPanel.hwnd()},
            {hadithCollectionsPanel.form().hwnd(), hadithSearchPanel.form().hwnd()},
            {libraryPanel.form().hwnd()},
            {biblePanel.form().hwnd()},
            {prayerPanel.form().hwnd()},
            {mediaPanel.form().hwnd()},
            {webPages.sitesForm().hwnd()}};
  ShowPage(0);
}

// Each panel names the controls that hold its main settings.
void MainWindow::BindSettings() {
  botPanel.BindSettings(settingControls_);
  prayerPanel.BindSettings(settingControls_);
  announcements2Frame.BindSettings(settingControls_);
  libraryPanel.BindSettings(settingControls_);
  mediaPanel.BindSettings(settingControls_);
}

void MainWindow::Unload() { RunSteps(ShutdownSteps()); }

// An empty stored value counts as unset and gives the fallback.
std::wstring MainWindow::Address(const wchar_t* key, const wchar_t* fallback) {
  std::wstring value = settings::SettingsSection(store_, kAddressSection).Read(key);
  return value.empty() ? fallback : value;
}

void MainWindow::ShowAboutWindow(HWND owner) {
  AboutWindow about({Address(kUpdateAddressKey, kDefaultUpdateAddress), Address(kContactPageKey, kDefaultContactPage)});
  // The modal loop is entered only if the window could be created.
  if (about.Create(owner)) about.RunModal();
}

void MainWindow::LayoutPages() {
  if (!tabs_) return;
  SIZE client = form_.ClientSize();
  // A wider window does not stretch the tabs over the column beside them: with a limit of 1174, a
  // client width of 1400 is laid out as 1174, while a narrower one is used as it is.
  if (tabsClientWidth_ > 0 && client.cx > tabsClientWidth_) client.cx = tabsClientWidth_;
  SetWindowPos(tabs_, nullptr, kTabsLeft, kTop, client.cx - kTabsLeft - 8, client.cy - kTop - 8, SWP_NOZORDER);
  RECT display{kTabsLeft, kTop, client.cx - 8, client.cy - 8};
  SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&display));
  // Hidden pages are resized as well, so ShowPage has only to switch visibility.
  for (auto& panels : pages_) {
    int x = display.left, total = display.right - display.left;
    for (size_t i = 0; i < panels.size(); ++i) {
      // The last panel takes what is left, so a single panel fills the page and a pair splits it
      // as CreateControls did.
      int width = i + 1 == panels.size() ? display.right - x : total * 3 / 5;
      // HWND_TOP keeps the page above the tab control, its sibling, which would otherwise cover
      // it.
      SetWindowPos(panels[i], HWND_TOP, x, display.top, width, display.bottom - display.top, 0);
      x += width;
    }
  }
}

// Each window in pages_ is either shown or hidden, so an index that matches no page, such as the
// -1 for no selected tab, hides them all.
void MainWindow::ShowPage(int index) {
  databaseNotice_.PageShown();
  for (size_t i = 0; i < pages_.size(); ++i)
    for (HWND panel : pages_[i]) ShowWindow(panel, static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
}

}  // namespace shell
