#include "shell/Form1.h"

#include <commctrl.h>

#include <cstdlib>
#include <ctime>

#include "bridge/client/ClientTexts.h"
#include "bridge/client/HotKeys.h"
#include "bridge/client/Registry.h"
#include "bridge/client/RoomList.h"
#include "shell/AboutWindow.h"
#include "shell/ShellTexts.h"

namespace shell {
namespace {

constexpr wchar_t kForm1Class[] = L"TovimoForm1";
constexpr int kHideId = 1, kAboutId = 2;
constexpr int kWidth = 1000, kHeight = 700;

HWND Child(const wchar_t* cls, const wchar_t* text, DWORD style, int x, int y, int w, int h, HWND parent, int id,
           HFONT font, DWORD exStyle = 0) {
  HWND hwnd = CreateWindowExW(exStyle, cls, text, WS_CHILD | WS_VISIBLE | style, x, y, w, h, parent,
                              reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)), GetModuleHandleW(nullptr), nullptr);
  SendMessageW(hwnd, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return hwnd;
}

void AddComboEntries(HWND combo, const wchar_t* const* entries, size_t count) {
  for (size_t i = 0; i < count; ++i) SendMessageW(combo, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(entries[i]));
}

HTREEITEM AddRoot(HWND tree, const wchar_t* text) {
  TVINSERTSTRUCTW insert{};
  insert.hParent = TVI_ROOT;
  insert.hInsertAfter = TVI_LAST;
  insert.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  insert.item.pszText = const_cast<wchar_t*>(text);
  insert.item.iImage = insert.item.iSelectedImage = 1;
  return reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&insert)));
}

void AddColumns(HWND list, const wchar_t* const* headers, size_t count, const int* twips) {
  for (size_t i = 0; i < count; ++i) {
    LVCOLUMNW column{};
    column.mask = LVCF_TEXT | LVCF_WIDTH;
    column.pszText = const_cast<wchar_t*>(headers[i]);
    column.cx = twips ? twips[i] / 15 : 120;
    SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
  }
  SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
}

// A mirrored right-to-left layout for a control that was created without it.
void SetRtL(HWND control) {
  ShowWindow(control, SW_HIDE);
  SetWindowLongPtrW(control, GWL_EXSTYLE, GetWindowLongPtrW(control, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
  ShowWindow(control, SW_SHOW);
}

}  // namespace

Form1::Form1(SettingsStore& store) : store_(store) {}

Form1::~Form1() {
  if (window_) DestroyWindow(window_);
  if (font_) DeleteObject(font_);
}

bool Form1::Form_Initialize() {
  std::srand(static_cast<unsigned>(std::time(nullptr)));
  INITCOMMONCONTROLSEX icc{sizeof(icc), ICC_TAB_CLASSES | ICC_LISTVIEW_CLASSES | ICC_TREEVIEW_CLASSES};
  InitCommonControlsEx(&icc);
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  wc.lpfnWndProc = &Form1::WindowProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.hIcon = LoadIconW(nullptr, IDI_APPLICATION);
  wc.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  wc.lpszClassName = kForm1Class;
  RegisterClassExW(&wc);
  font_ = CreateFontW(-15, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, 0, 0, CLEARTYPE_QUALITY, 0,
                      L"Tahoma");
  window_ = CreateWindowExW(WS_EX_LAYOUTRTL | WS_EX_APPWINDOW, kForm1Class, kMainWindowCaption,
                            WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, CW_USEDEFAULT, CW_USEDEFAULT, kWidth, kHeight,
                            nullptr, nullptr, GetModuleHandleW(nullptr), this);
  if (!window_) return false;
  CreateControls();
  trayMenu_ = std::make_unique<TrayMenu>(window_);
  trayMenu_->prayerTimes = [this] {
    auto& v = fields_.settings;
    return std::array<std::wstring, 5>{v.TextValue(MainSetting::FajrTime), v.TextValue(MainSetting::DhuhrTime),
                                       v.TextValue(MainSetting::AsrTime), v.TextValue(MainSetting::MaghribTime),
                                       v.TextValue(MainSetting::IshaTime)};
  };
  trayMenu_->onAbout = [this](HWND owner) { ShowAboutWindow(owner); };
  // Ends at once: the shutdown's saves do not run on this path.
  trayMenu_->onExit = [this] { DestroyWindow(window_); };
  sniper_.onClick = [this] { ShowWindow(window_, SW_SHOW); };
  sniper_.onMouseUp = [this](int button) {
    if (button == 2) trayMenu_->Popup();
  };
  RunSteps(StartupSteps());
  bridge::RegisterRoomHotKey(window_, fields_.room, bridge::kKickHotKeyId, 0, VK_F7);
  bridge::RegisterRoomHotKey(window_, fields_.room, bridge::kRedDotHotKeyId, 0, VK_F8);
  fields_.room.OwnNick = bridge::ReadOwnNick();
  return true;
}

void Form1::CreateControls() {
  Child(L"STATIC", kRoomChooserLabel, SS_RIGHT, 8, 12, 60, 24, window_, 0, font_);
  roomChooser_ = Child(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP, 72, 8, 360, 300, window_, 0,
                       font_);
  aboutButton_ = Child(L"BUTTON", kAboutButtonCaption, BS_PUSHBUTTON, kWidth - 110, 6, 36, 30, window_, kAboutId, font_);
  hideButton_ = Child(L"BUTTON", kHideToTrayCaption, BS_PUSHBUTTON, kWidth - 66, 6, 36, 30, window_, kHideId, font_);
  tabs_ = Child(WC_TABCONTROLW, L"", WS_CLIPSIBLINGS, 8, 44, kWidth - 32, kHeight - 96, window_, 0, font_);
  for (size_t i = 0; i < std::size(kFeatureTabs); ++i) {
    TCITEMW item{};
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<wchar_t*>(kFeatureTabs[i]);
    SendMessageW(tabs_, TCM_INSERTITEMW, i, reinterpret_cast<LPARAM>(&item));
    pages_.push_back(CreateWindowExW(WS_EX_CONTROLPARENT, L"STATIC", L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, 0, 0,
                                     window_, nullptr, GetModuleHandleW(nullptr), nullptr));
  }
  HWND hadithPage = pages_[2], libraryPage = pages_[3], biblePage = pages_[4];
  hadithChooser_ = Child(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL, 8, 8, 300, 300, hadithPage, 0, font_);
  hadithTree_ = Child(WC_TREEVIEWW, L"", TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | WS_BORDER, 8, 44, 300,
                      520, hadithPage, 0, font_);
  hadithResults_ = Child(WC_LISTVIEWW, L"", LVS_REPORT | WS_BORDER, 320, 44, 620, 520, hadithPage, 0, font_);
  libraryChooser_ = Child(L"COMBOBOX", L"", CBS_DROPDOWNLIST | WS_VSCROLL, 8, 8, 420, 300, libraryPage, 0, font_);
  libraryTree_ = Child(WC_TREEVIEWW, L"", TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | WS_BORDER, 8, 44, 300,
                       520, libraryPage, 0, font_);
  bibleBookList_ = Child(WC_LISTVIEWW, L"", LVS_LIST | WS_BORDER, 8, 8, 220, 556, biblePage, 0, font_);
  bibleVerseList_ = Child(WC_LISTVIEWW, L"", LVS_REPORT | WS_BORDER, 240, 8, 700, 556, biblePage, 0, font_);
  LayoutPages();
  ShowPage(0);
}

std::vector<Step> Form1::StartupSteps() {
  return {
      {"tray icon", [this] {
         sniper_.SetIcon(LoadIconW(nullptr, IDI_APPLICATION));
         sniper_.SetVisible(true);
       }},
      {"mute preload player", nullptr},
      {"start picture", nullptr},
      {"mirror lists", [this] {
         SetRtL(hadithResults_);
         SetRtL(bibleBookList_);
       }},
      {"hadith result columns",
       [this] { AddColumns(hadithResults_, kHadithResultColumns, std::size(kHadithResultColumns), nullptr); }},
      {"bible verse columns", [this] {
         SetRtL(bibleVerseList_);
         AddColumns(bibleVerseList_, kBibleVerseColumns, std::size(kBibleVerseColumns), kBibleVerseColumnTwips);
       }},
      {"RefreshRoomList", [this] {
         auto titles = bridge::RefreshRoomList(fields_.room);
         SendMessageW(roomChooser_, CB_RESETCONTENT, 0, 0);
         for (const auto& title : titles)
           SendMessageW(roomChooser_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title.c_str()));
       }},
      {"hide hadith results", [this] { ShowWindow(hadithResults_, SW_HIDE); }},
      {"choosers", [this] {
         AddComboEntries(hadithChooser_, kHadithCollectionEntries, std::size(kHadithCollectionEntries));
         AddComboEntries(libraryChooser_, kLibraryEntries, std::size(kLibraryEntries));
       }},
      {"OpenTextDatabase", nullptr},
      {"commentary alignment", nullptr},
      {"columns", [this] {
         fields_.SuraNameColumn = L"SuraName_ar";
         fields_.BookNumColumn = L"BookNum";
         fields_.VerseColumn = L"Quran_AR";
       }},
      {"FillList4", nullptr},
      {"FillList5", nullptr},
      {"mirror trees", [this] {
         for (HWND tree : {libraryTree_, hadithTree_})
           SetWindowLongPtrW(tree, GWL_EXSTYLE, GetWindowLongPtrW(tree, GWL_EXSTYLE) | WS_EX_LAYOUTRTL);
       }},
      {"tree images", nullptr},
      {"tree roots", [this] {
         AddRoot(libraryTree_, kLibraryTreeRoot);
         AddRoot(hadithTree_, kHadithCollectionEntries[1]);
       }},
      {"FillIt", nullptr},
      {"FillR", nullptr},
      {"FillItt", nullptr},
      {"Fil", nullptr},
      {"Fir", nullptr},
      {"admin", nullptr},
      {"expand roots", [this] {
         for (HWND tree : {libraryTree_, hadithTree_}) {
           auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
           SendMessageW(tree, TVM_EXPAND, TVE_EXPAND, reinterpret_cast<LPARAM>(root));
         }
       }},
      {"Get_list", nullptr},
      {"Data_fall", nullptr},
      {"bible book", [this] {
         fields_.CurrentBibleBookNum = L"1";
         fields_.CurrentBibleBookName = L"Gn";
       }},
      {"ChooseBibleTranslation", nullptr},
      {"Form8", nullptr},
      {"SavedCategoryChooser", nullptr},
      {"right alignment", nullptr},
      {"TafsirChooser ReciterChooser HadithSearchMode", nullptr},
      {"LoadMainSettings", [this] { LoadMainSettings(store_, fields_.settings); }},
      {"defaults", [this] { FillDefaults(); }},
  };
}

void Form1::FillDefaults() {
  auto& values = fields_.settings;
  // A template that holds only formatting has no plain text either; the rich box's plain text is its owner's
  // to compute, so an empty stored RTF stands for it here.
  if (values.TextValue(MainSetting::NowPlayingTemplate).empty())
    values.SetTextValue(MainSetting::NowPlayingTemplate, kDefaultNowPlayingTemplate);
  if (values.TextValue(MainSetting::PrayerCity).empty()) values.SetTextValue(MainSetting::PrayerCity, kDefaultPrayerCity);
  if (values.TextValue(MainSetting::ReplyFontSize).empty())
    values.SetTextValue(MainSetting::ReplyFontSize, kDefaultReplyFontSize);
}

std::vector<Step> Form1::ShutdownSteps() {
  return {
      {"Save_list", nullptr},
      {"SaveMainSettings", [this] { SaveMainSettings(store_, fields_.settings); }},
      {"tray icon", [this] { sniper_.SetVisible(false); }},
  };
}

void Form1::Form_Unload() { RunSteps(ShutdownSteps()); }

std::wstring Form1::Address(const wchar_t* key, const wchar_t* fallback) {
  std::wstring value = store_.Read(kApplicationTitle, kAddressSection, key, L"");
  return value.empty() ? fallback : value;
}

void Form1::ShowAboutWindow(HWND owner) {
  AboutWindow about({Address(kUpdateAddressKey, kDefaultUpdateAddress), Address(kContactPageKey, kDefaultContactPage)});
  if (about.Create(owner)) about.RunModal();
}

void Form1::LayoutPages() {
  RECT r{};
  GetClientRect(window_, &r);
  SetWindowPos(tabs_, nullptr, 8, 44, r.right - 16, r.bottom - 52, SWP_NOZORDER);
  RECT page{8, 44, r.right - 8, r.bottom - 8};
  SendMessageW(tabs_, TCM_ADJUSTRECT, FALSE, reinterpret_cast<LPARAM>(&page));
  for (HWND p : pages_)
    SetWindowPos(p, HWND_TOP, page.left, page.top, page.right - page.left, page.bottom - page.top, 0);
}

void Form1::ShowPage(int index) {
  for (size_t i = 0; i < pages_.size(); ++i) ShowWindow(pages_[i], static_cast<int>(i) == index ? SW_SHOW : SW_HIDE);
}

LRESULT Form1::Handle(UINT msg, WPARAM wParam, LPARAM lParam) {
  switch (msg) {
    case WM_COMMAND:
      if (LOWORD(wParam) == kHideId) ShowWindow(window_, SW_HIDE);
      else if (LOWORD(wParam) == kAboutId) ShowAboutWindow(window_);
      return 0;
    case WM_NOTIFY: {
      auto* header = reinterpret_cast<NMHDR*>(lParam);
      if (header->hwndFrom == tabs_ && header->code == TCN_SELCHANGE)
        ShowPage(static_cast<int>(SendMessageW(tabs_, TCM_GETCURSEL, 0, 0)));
      return 0;
    }
    case WM_SIZE:
      if (tabs_) LayoutPages();
      return 0;
    case WM_CLOSE:
      Form_Unload();
      DestroyWindow(window_);
      return 0;
    case WM_DESTROY:
      window_ = nullptr;
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefWindowProcW(window_, msg, wParam, lParam);
}

LRESULT CALLBACK Form1::WindowProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTW*>(lParam);
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
    reinterpret_cast<Form1*>(create->lpCreateParams)->window_ = hwnd;
  }
  auto* self = reinterpret_cast<Form1*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
  if (!self || !self->window_) return DefWindowProcW(hwnd, msg, wParam, lParam);
  return self->Handle(msg, wParam, lParam);
}

}  // namespace shell
