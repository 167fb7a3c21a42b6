/*
 * Shows a modal window with scrolling dedications, contact buttons that appear one by one, a sound
 * and an update check. A caller runs Create and then RunModal; WindowProc ties the window to its
 * object and passes messages to Handle, which drives the timers, the clicks and the colours.
 * window_ is the shared sign of life: it is set in WM_NCCREATE and cleared in WM_DESTROY, and the
 * modal loop, the update check and the destructor go by it. The layout is written in twips and
 * converted by Px.
 */
#include "shell/AboutWindow.h"

#include <mmsystem.h>
#include <shellapi.h>

#include "bridge/client/ProgramFolder.h"
#include "shell/ShellTexts.h"
#include "ui/MessageLoop.h"
#include "ui/LetGoWait.h"

namespace shell {
namespace {

constexpr wchar_t kAboutClass[] = L"TovimoAbout";
constexpr wchar_t kFrameClass[] = L"TovimoAboutFrame";
constexpr wchar_t kSoundAlias[] = L"TovimoAboutSound";
constexpr COLORREF kBackground = 1447463;
constexpr COLORREF kTextColour = RGB(240, 230, 200);
constexpr UINT_PTR kScrollTimer = 1;
constexpr UINT_PTR kRevealTimer = 2;
constexpr int kDesignWidth = 4785;
constexpr int kDesignHeight = 6180;
constexpr int kHeightWithVersion = 6960;
constexpr int kHeightWithLink = 7470;
constexpr int kFrameWidth = 3255;
constexpr int kScrollStep = 10;
constexpr int kUpdateId = 10;
constexpr int kLinkId = 11;
constexpr int kContactFirstId = 20;

// Converts twips, 1440 to the inch, to the nearest pixel. The screen's vertical resolution is read
// on the first call and kept for the run, with 96 as the fallback. At 96 dots per inch, 150 twips
// give 150 * 96 / 1440 = 10 pixels.
int Px(int twips) {
  static const int dpi = [] {
    HDC screen = GetDC(nullptr);
    int value = GetDeviceCaps(screen, LOGPIXELSY);
    ReleaseDC(nullptr, screen);
    return value > 0 ? value : 96;
  }();
  return MulDiv(twips, dpi, 1440);
}

// Children of the frame ask their parent's parent for their colours.
LRESULT CALLBACK FrameProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_CTLCOLORSTATIC) return SendMessageW(GetParent(hwnd), msg, wParam, lParam);
  return DefWindowProcW(hwnd, msg, wParam, lParam);
}

// The classes are registered once per run and keep their brush for as long: a brush deleted with one window
// would leave the next window of the class painting with a dead handle.
HBRUSH ClassBackground() {
  static const HBRUSH brush = CreateSolidBrush(kBackground);
  return brush;
}

// Runs on each Create. Once the class names are taken, registering them again fails and leaves the
// classes as they are. One structure serves both classes, with only the procedure and the name
// replaced in between.
void RegisterClasses(WNDPROC aboutProc, HBRUSH background) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hbrBackground = background;
  wc.lpfnWndProc = aboutProc;
  wc.lpszClassName = kAboutClass;
  RegisterClassExW(&wc);
  wc.lpfnWndProc = FrameProc;
  wc.lpszClassName = kFrameClass;
  RegisterClassExW(&wc);
}

}  // namespace

AboutWindow::AboutWindow(AboutAddresses addresses, DWORD updateDeadlineMs)
    : addresses_(std::move(addresses)), updateDeadlineMs_(updateDeadlineMs) {
  // Both callbacks capture this and read window_ when they are called, so the object must stay at
  // its address.
  showMessage = [this](const std::wstring& text, const std::wstring& title) {
    MessageBoxW(window_, text.c_str(), title.c_str(), MB_OK | MB_RIGHT | MB_RTLREADING);
  };
  openAddress = [this](const std::wstring& address) {
    ShellExecuteW(window_, L"open", address.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
  };
}

AboutWindow::~AboutWindow() {
  // DestroyWindow sends WM_DESTROY before it returns, so the timers and the sound are stopped
  // while the object still exists. The fonts are deleted afterwards because the controls use them
  // until then.
  if (window_) DestroyWindow(window_);
  if (font_) DeleteObject(font_);
  if (linkFont_) DeleteObject(linkFont_);
}

bool AboutWindow::Create(HWND owner) {
  owner_ = owner;
  // Set before the window exists, because WM_CTLCOLORSTATIC hands this brush to the labels as soon
  // as they paint.
  background_ = ClassBackground();
  RegisterClasses(&AboutWindow::WindowProc, background_);
  font_ = CreateFontW(-Px(150), 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0,
                      L"Tahoma");
  linkFont_ = CreateFontW(-Px(150), 0, 0, 0, FW_BOLD, FALSE, TRUE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY,
                          0, L"Tahoma");
  // The right-to-left layout mirrors horizontal coordinates, so the children's left positions
  // count from the right edge. The last argument carries this to WindowProc.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW | WS_EX_LAYOUTRTL | WS_EX_DLGMODALFRAME, kAboutClass, kAboutCaption,
                            WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT,
                            Px(kDesignWidth), Px(kDesignHeight), owner, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) return false;
  CreateContents();
  SetTimer(window_, kScrollTimer, 100, nullptr);
  // This first call is step 0, which shows nothing and only gives the wait before the contact
  // title.
  SetTimer(window_, kRevealTimer, RevealNextContactButton(), nullptr);
  StartSound();
  return true;
}

void AboutWindow::CreateContents() {
  auto label = [this](HWND parent, const wchar_t* text, int left, int top, int width, int height, DWORD extra = 0) {
    HWND hwnd = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE | SS_CENTER | extra, Px(left), Px(top),
                                Px(width), Px(height), parent, nullptr, GetModuleHandleW(nullptr), nullptr);
    SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    return hwnd;
  };
  label(window_, kAboutBasmala, 0, 120, kDesignWidth, 300);
  // A window of its own, so that it clips its labels: the dedications are 3400 twips high and the
  // frame 855, and what does not fit must not cover the lines below.
  frame_ = CreateWindowExW(0, kFrameClass, L"", WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_BORDER, Px(840),
                           Px(720), Px(kFrameWidth), Px(855), window_, nullptr, GetModuleHandleW(nullptr), nullptr);
  versionLine_ = label(frame_, kAboutVersionLine, 0, 0, kFrameWidth, 240);
  dedicationTitle_ = label(frame_, kAboutDedicationTitle, 0, 0, kFrameWidth, 240);
  dedications_ = label(frame_, kAboutDedications, 0, 0, kFrameWidth, 3400);
  prayer_ = label(frame_, kAboutPrayer, 0, 0, kFrameWidth, 720);
  PlaceScrollingLabels();
  label(window_, kAboutAskDua, 0, 1800, kDesignWidth, 300);
  label(window_, kAboutBrother, 0, 2280, kDesignWidth, 300);
  label(window_, kAboutAuthor, 0, 2640, kDesignWidth, 300);
  contactTitle_ = label(window_, kAboutContactTitle, 0, 3960, kDesignWidth, 300);
  ShowWindow(contactTitle_, SW_HIDE);
  const wchar_t* contactTexts[] = {L"@", L"", L""};
  const int contactLefts[] = {1920, 2400, 2880};
  for (int i = 0; i < 3; ++i) {
    contact_[i] = CreateWindowExW(0, L"BUTTON", contactTexts[i], WS_CHILD | BS_PUSHBUTTON, Px(contactLefts[i]),
                                  Px(4440), Px(375), Px(375), window_,
                                  reinterpret_cast<HMENU>(static_cast<INT_PTR>(kContactFirstId + i)),
                                  GetModuleHandleW(nullptr), nullptr);
  }
  update_ = CreateWindowExW(0, L"BUTTON", kAboutUpdateButton, WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, Px(1800),
                            Px(5040), Px(1185), Px(375), window_,
                            reinterpret_cast<HMENU>(static_cast<INT_PTR>(kUpdateId)), GetModuleHandleW(nullptr),
                            nullptr);
  SendMessageW(update_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
  updateNotice_ = label(window_, L"", 0, 6360 - 720, kDesignWidth, 300);
  ShowWindow(updateNotice_, SW_HIDE);
  // SS_NOTIFY lets the label take the mouse itself and send STN_CLICKED; without it neither the
  // click in WM_COMMAND nor the hand cursor in WM_SETCURSOR would work. The label starts hidden,
  // as WS_VISIBLE is left out.
  downloadLinkLabel_ = CreateWindowExW(0, L"STATIC", L"", WS_CHILD | SS_CENTER | SS_NOTIFY, 0, Px(6720 - 720),
                             Px(kDesignWidth), Px(300), window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kLinkId)),
                             GetModuleHandleW(nullptr), nullptr);
  SendMessageW(downloadLinkLabel_, WM_SETFONT, reinterpret_cast<WPARAM>(linkFont_), FALSE);
}

void AboutWindow::PlaceScrollingLabels() {
  const std::pair<HWND, int> labels[] = {
      {versionLine_, versionLineTop_}, {dedicationTitle_, dedicationTitleTop_}, {dedications_, dedicationsTop_},
      {prayer_, prayerTop_}};
  // The tops are kept in twips and converted afresh at each move, so pixel rounding does not add
  // up during the scroll.
  for (const auto& [hwnd, top] : labels)
    SetWindowPos(hwnd, nullptr, 0, Px(top), 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void AboutWindow::ScrollAboutLabels() {
  dedicationTitleTop_ -= kScrollStep;
  versionLineTop_ -= kScrollStep;
  dedicationsTop_ -= kScrollStep;
  prayerTop_ -= kScrollStep;
  PlaceScrollingLabels();
  // The test is for equality, so prayerTop_ must start at a positive multiple of kScrollStep;
  // otherwise it passes zero and the labels scroll on until the window is destroyed. From 30 it
  // goes to 20, 10 and 0, and the third tick stops the timer.
  if (prayerTop_ == 0) KillTimer(window_, kScrollTimer);
}

// Performs one step and returns the milliseconds until the next, or 0 when there is none. Counted
// from the call in Create, the title appears after 3000 ms and the three buttons after 3500, 4500
// and 5500 ms.
UINT AboutWindow::RevealNextContactButton() {
  switch (revealStep_++) {
    case 0: return 3000;
    case 1: ShowWindow(contactTitle_, SW_SHOW); return 500;
    case 2: ShowWindow(contact_[0], SW_SHOW); return 1000;
    case 3: ShowWindow(contact_[1], SW_SHOW); return 1000;
    case 4: ShowWindow(contact_[2], SW_SHOW); return 0;
    default: return 0;
  }
}

// The height is that of the whole window, caption and borders included; its width and position
// stay as they are.
void AboutWindow::SetHeightTwips(int twips) {
  RECT r{};
  GetWindowRect(window_, &r);
  SetWindowPos(window_, nullptr, 0, 0, r.right - r.left, Px(twips), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The download runs on a worker while the window keeps answering; the update button says that it is checking.
// Closing the window or ending the program meanwhile lets the check go at once: its result then changes
// nothing, and a check started from the window opened again runs beside it. A check that outlasts its time is a
// failure. The version file goes into the program folder, never the current folder, which a file dialog moves.
void AboutWindow::CheckForUpdate() {
  // While disabled, the button cannot start a second check from this window.
  EnableWindow(update_, FALSE);
  SetWindowTextW(update_, kCheckingForUpdateCaption);
  // The function for the worker holds copies of the address, folder and deadline instead of this,
  // so it does not depend on the window or its object. The last function tells the wait whether
  // the window still exists.
  auto wait = tovimo::ui::WaitAsideAtMost(
      [address = addresses_.updateAddress, folder = bridge::ProgramFolder(), deadline = updateDeadlineMs_] {
        return CheckForUpdateAt(address, folder, deadline);
      },
      updateDeadlineMs_, [this] { return window_ != nullptr; });
  // WM_DESTROY may have come during the wait, and then the controls used below are gone.
  if (!window_ || wait.end == tovimo::ui::WaitEnd::Quit) return;
  // A wait that ends without a result is reported as a server problem.
  const UpdateResult result = wait.result.value_or(UpdateResult{UpdateOutcome::ServerProblem, {}});
  SetWindowTextW(update_, kAboutUpdateButton);
  EnableWindow(update_, TRUE);
  switch (result.outcome) {
    case UpdateOutcome::NotOnline:
      showMessage(kNotOnlineMessage, kNotOnlineTitle);
      break;
    case UpdateOutcome::ServerProblem:
      showMessage(kServerProblemMessage, kServerProblemTitle);
      break;
    case UpdateOutcome::FolderNotWritable:
      showMessage(kFolderNotWritableMessage, kFolderNotWritableTitle);
      break;
    case UpdateOutcome::VersionFileInTheWay:
      showMessage(kVersionFileInTheWayMessage, kVersionFileInTheWayTitle);
      break;
    case UpdateOutcome::Newer:
      // A link that fails the test is dropped and its label hidden, but the number of the new
      // version is still shown.
      downloadLink_ = IsOpenableDownloadLink(result.file.link) ? result.file.link : L"";
      SetWindowTextW(updateNotice_, (kNewerVersionPrefix + result.file.version).c_str());
      ShowWindow(updateNotice_, SW_SHOW);
      SetWindowTextW(downloadLinkLabel_, kDownloadLinkCaption);
      ShowWindow(downloadLinkLabel_, downloadLink_.empty() ? SW_HIDE : SW_SHOW);
      SetHeightTwips(kHeightWithLink);
      break;
    case UpdateOutcome::Latest:
      SetWindowTextW(updateNotice_, kLatestVersionMessage);
      ShowWindow(updateNotice_, SW_SHOW);
      SetHeightTwips(kHeightWithVersion);
      break;
  }
}

void AboutWindow::OpenDownloadLink() {
  // ShellExecuteW, the default behind openAddress, opens files and programs as readily as pages,
  // so the link is handed on only if it passes the test.
  if (IsOpenableDownloadLink(downloadLink_)) openAddress(downloadLink_);
}

void AboutWindow::OpenContactPage() {
  if (IsOpenableDownloadLink(addresses_.contactPage)) openAddress(addresses_.contactPage);
}

void AboutWindow::StartSound() {
  // The quotes keep a program folder with spaces in one piece. The alias names the opened sound in
  // the later play and close commands.
  std::wstring open = L"open \"" + bridge::ProgramFolder() + L"\\" + kAboutSoundFile + L"\" type mpegvideo alias " +
                      kSoundAlias;
  // mciSendStringW returns 0 on success. If the sound cannot be opened, the window stays silent
  // and StopSound has nothing to close.
  soundOpen_ = mciSendStringW(open.c_str(), nullptr, 0, nullptr) == 0;
  if (soundOpen_) mciSendStringW((std::wstring(L"play ") + kSoundAlias).c_str(), nullptr, 0, nullptr);
}

void AboutWindow::StopSound() {
  if (!soundOpen_) return;
  mciSendStringW((std::wstring(L"close ") + kSoundAlias).c_str(), nullptr, 0, nullptr);
  soundOpen_ = false;
}

// Needs a successful Create first. The loop's condition turns false once WM_DESTROY has cleared
// window_, so closing the window ends the loop.
void AboutWindow::RunModal() {
  ShowWindow(window_, SW_SHOW);
  tovimo::ui::RunModalLoop(owner_, [&] { return window_ && IsWindow(window_); });
}

LRESULT AboutWindow::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_TIMER:
      if (wParam == kScrollTimer) {
        ScrollAboutLabels();
      } else if (wParam == kRevealTimer) {
        UINT next = RevealNextContactButton();
        // Setting a timer under the same id replaces its interval, so one timer serves the
        // different delays.
        if (next) SetTimer(window_, kRevealTimer, next, nullptr);
        else KillTimer(window_, kRevealTimer);
      }
      return 0;
    case WM_COMMAND:
      if (LOWORD(wParam) == kUpdateId && HIWORD(wParam) == BN_CLICKED) CheckForUpdate();
      else if (LOWORD(wParam) == kContactFirstId && HIWORD(wParam) == BN_CLICKED) OpenContactPage();
      else if (LOWORD(wParam) == kLinkId && HIWORD(wParam) == STN_CLICKED) OpenDownloadLink();
      return 0;
    case WM_SETCURSOR:
      // wParam is the window under the cursor. Returning TRUE ends the handling, so the class's
      // arrow is not put back over the hand.
      if (reinterpret_cast<HWND>(wParam) == downloadLinkLabel_) {
        SetCursor(LoadCursorW(nullptr, IDC_HAND));
        return TRUE;
      }
      break;
    case WM_CTLCOLORSTATIC: {
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, kTextColour);
      SetBkColor(dc, kBackground);
      // The returned brush fills the label behind its text and has the same colour as the text
      // background set above. Requests from the scrolling labels arrive here through FrameProc.
      return reinterpret_cast<LRESULT>(background_);
    }
    case WM_CLOSE:
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      KillTimer(window_, kScrollTimer);
      KillTimer(window_, kRevealTimer);
      StopSound();
      // Cleared after the timers, which are stopped through this handle. Messages that still
      // follow, such as WM_NCDESTROY, are then left to the default procedure by WindowProc.
      window_ = nullptr;
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, msg, wParam, lParam);
}

LRESULT CALLBACK AboutWindow::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    // Set here and not only when CreateWindowExW returns, so that messages sent during creation
    // already reach Handle with a usable window_.
    reinterpret_cast<AboutWindow*>(create->lpCreateParams)->window_ = hwnd;
  }
  auto* self = reinterpret_cast<AboutWindow*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  // Messages before WM_NCCREATE find no object and those after WM_DESTROY find window_ null, so
  // the default procedure gets hwnd itself.
  if (!self || !self->window_) return DefWindowProcW(hwnd, msg, wParam, lParam);
  return self->Handle(msg, wParam, lParam);
}

}  // namespace shell
