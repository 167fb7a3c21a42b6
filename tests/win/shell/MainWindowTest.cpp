/*
 * Starts real main windows on an in-memory settings store and a program folder without a database,
 * reads their controls through the panel wrappers and closes them again. The fixture's event list
 * takes the tray calls, and RecordingStore can append its writes to the same list, so one sequence
 * shows whether saving comes before the icon's removal. Values cross from one window to the next
 * through the store, which each test therefore declares before the window. A close has to come
 * before the store or the shutdown steps are checked, since closing is what saves.
 */
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "bridge/client/HotKeys.h"
#include "hadith/HadithTexts.h"
#include "bot/BotTexts.h"
#include "library/LibraryTexts.h"
#include "media/MediaTexts.h"
#include "prayer/PrayerTexts.h"
#include "settings/SettingsTexts.h"
#include "shell/MainWindowBuild.h"
#include "shell/MainSettingsKeys.h"
#include "shell/ShellTexts.h"
#include "settings/MemorySettingsStore.h"
#include "support/controls/Announcements2FrameControls.h"
#include "support/controls/BiblePanelControls.h"
#include "support/controls/BotPanelControls.h"
#include "support/controls/HadithCollectionsPanelControls.h"
#include "support/controls/HadithSearchPanelControls.h"
#include "support/controls/LibraryPanelControls.h"
#include "support/controls/MediaPanelControls.h"
#include "support/controls/PrayerPanelControls.h"

namespace shell {
namespace {

// A program folder without a database: every database step fails quietly.
std::wstring EmptyProgramFolder() {
  wchar_t temp[MAX_PATH];
  GetTempPathW(MAX_PATH, temp);
  // GetTempPathW returns a path that ends in a backslash, so the name is joined on directly.
  std::wstring folder = std::wstring(temp) + L"tovimo-form1-empty";
  // On later runs the folder already exists and the call fails; the result is ignored because
  // either way the folder is there.
  CreateDirectoryW(folder.c_str(), nullptr);
  return folder;
}

// Records the store's writes in order; can be told to refuse every write by throwing.
class RecordingStore : public settings::MemorySettingsStore {
 public:
  bool Write(const std::wstring& application, const std::wstring& section, const std::wstring& key,
             const std::wstring& value) override {
    // The refusal comes before the record, so a refused write leaves no event.
    if (failWrites) throw std::runtime_error("store not writable");
    events->push_back(L"write " + key);
    return settings::MemorySettingsStore::Write(application, section, key, value);
  }
  // Not owned. Set it before the first write that may go through, because Write uses it without a
  // null check.
  std::vector<std::wstring>* events = nullptr;
  // Looked at on each write, so a test can let the start-up run normally and refuse only the
  // writes of the close.
  bool failWrites = false;
};

// Builds and closes the windows under test. The tray callback captures the fixture, so a window
// must not outlive it.
class MainWindowTest : public ::testing::Test {
 protected:
  // Starts a main window on the store, as the program does, with the tray calls recorded.
  std::unique_ptr<MainWindow> Start(settings::SettingsStore& store) {
    auto form = BuildMainWindow({.store = store,
                                 .programFolder = EmptyProgramFolder(),
                                 .trayNotify =
                                     [this](DWORD message, NOTIFYICONDATAW*) {
                                       // Anything but an add or a delete is recorded as plain
                                       // "icon", so an unexpected tray update breaks the exact
                                       // event comparisons.
                                       events.push_back(message == NIM_ADD      ? L"icon added"
                                                        : message == NIM_DELETE ? L"icon removed"
                                                                                : L"icon");
                                       // TRUE is what Shell_NotifyIconW returns on success.
                                       return TRUE;
                                     },
                                 .endsProgram = false});
    // The ASSERT macros need a function returning void, so a null window is reported here and
    // still handed to the caller.
    EXPECT_TRUE(form);
    return form;
  }

  // Checks that the native window is already destroyed when Close returns. The MainWindow object
  // lives on, so a test can still read its shutdown steps.
  void Close(MainWindow& form) {
    form.form().Close();
    EXPECT_FALSE(IsWindow(form.hwnd()));
  }

  // In order of occurrence; a RecordingStore adds to it only when a test points it here.
  std::vector<std::wstring> events;
};

// Returns the root's caption and sets children to 1 or 0: a flag for having a child, not a count.
std::wstring RootText(HWND tree, int* children) {
  auto root = reinterpret_cast<HTREEITEM>(SendMessageW(tree, TVM_GETNEXTITEM, TVGN_ROOT, 0));
  wchar_t text[256] = {};
  TVITEMW item{};
  item.mask = TVIF_TEXT;
  item.hItem = root;
  item.pszText = text;
  item.cchTextMax = 256;
  SendMessageW(tree, TVM_GETITEMW, 0, reinterpret_cast<LPARAM>(&item));
  *children = SendMessageW(tree, TVM_GETNEXTITEM, TVGN_CHILD, reinterpret_cast<LPARAM>(root)) ? 1 : 0;
  return text;
}

// A list view has no message for its number of columns, so the count is asked of its header
// control.
int ColumnCount(HWND list) {
  auto header = reinterpret_cast<HWND>(SendMessageW(list, LVM_GETHEADER, 0, 0));
  return static_cast<int>(SendMessageW(header, HDM_GETITEMCOUNT, 0, 0));
}

TEST_F(MainWindowTest, FirstRunOnAnEmptyStoreGivesTheDefaultsTheDesignValuesAndTheFixedEntries) {
  settings::MemorySettingsStore store;
  auto form = Start(store);
  wchar_t caption[256] = {};
  GetWindowTextW(form->hwnd(), caption, 256);
  EXPECT_STREQ(caption, kMainWindowCaption);

  EXPECT_EQ(support::MediaPanelControls(form->mediaPanel).NowPlayingTemplate.Text(), media::kDefaultNowPlayingTemplate);
  // The check above would still pass if the constant itself changed; the length pins the constant
  // too.
  EXPECT_EQ(std::wstring(media::kDefaultNowPlayingTemplate).size(), 64u);
  EXPECT_EQ(support::PrayerPanelControls(form->prayerPanel).PrayerCity.Text(), prayer::kDefaultPrayerCity);
  EXPECT_EQ(support::BotPanelControls(form->botPanel).ReplyFontSize.Text(), bot::kDefaultReplyFontSize);
  // Texts that a missing key empties stay empty.
  EXPECT_EQ(support::BotPanelControls(form->botPanel).Announcements1Interval.Text(), L"");
  EXPECT_EQ(support::Announcements2FrameControls(form->announcements2Frame).Announcements2Interval.Text(), L"");
  EXPECT_EQ(support::BotPanelControls(form->botPanel).WelcomeTemplate.Text(), L"");

  auto& c = form->settingControls();
  using S = MainSetting;
  for (S on : {S::ForbiddenWordSanction, S::ClearTextAfterKick, S::PrayerAlertEnabled, S::ReplyBold})
    EXPECT_EQ(c.CheckValue(on), 1);
  for (S off : {S::AutoSanctionEnabled, S::LinkSanctionEnabled, S::ReplyItalic, S::SavedTextItalic})
    EXPECT_EQ(c.CheckValue(off), 0);
  // Both buttons of a pair are checked, so a start-up that sets neither or both is noticed.
  EXPECT_TRUE(c.OptionValue(S::ForbiddenExactMatch));
  EXPECT_FALSE(c.OptionValue(S::ForbiddenPartialMatch));
  EXPECT_TRUE(c.OptionValue(S::SanctionByKick));
  EXPECT_FALSE(c.OptionValue(S::SanctionByDot));
  // In hexadecimal the four colours are 0xFF0000, 0x0000FF, 0xC00000 and 0xFF00FF.
  EXPECT_EQ(c.IntegerValue(S::OthersReplyColour), 16711680);
  EXPECT_EQ(c.IntegerValue(S::OwnReplyColour), 255);
  EXPECT_EQ(c.IntegerValue(S::PassageColour), 12582912);
  EXPECT_EQ(c.IntegerValue(S::OthersReplyNickColour), 16711935);
  EXPECT_EQ(c.IntegerValue(S::Announcements1Slider), 1);

  support::HadithCollectionsPanelControls hadithControls(form->hadithCollectionsPanel);
  auto& hadithChooser = hadithControls.HadithCollectionChooser;
  // A wrong count ends the test here, before the loop asks for entries the chooser does not have.
  ASSERT_EQ(hadithChooser.Count(), 10);
  for (int i = 0; i < 10; ++i) EXPECT_EQ(hadithChooser.Item(i), hadith::kHadithCollectionEntries[i]);
  support::LibraryPanelControls libraryControls(form->libraryPanel);
  auto& libraryChooser = libraryControls.LibraryChooser;
  ASSERT_EQ(libraryChooser.Count(), 11);
  for (int i = 0; i < 11; ++i) EXPECT_EQ(libraryChooser.Item(i), library::kLibraryEntries[i]);
  // The chooser shows its first entry without choosing it: the tree keeps the start-up's root.
  EXPECT_EQ(libraryChooser.Text(), library::kLibraryEntries[0]);
  EXPECT_EQ(libraryChooser.SelectedIndex(), -1);
  using Align = tovimo::ui::RichTextBox::Align;
  for (auto* box : {&hadithControls.CommentaryView, &hadithControls.HadithText, &hadithControls.CommentarySource,
                    &libraryControls.LibraryPage,
                    &support::BotPanelControls(form->botPanel).SavedTextBox})
    EXPECT_EQ(box->SelAlignment(), Align::Right);

  int children = 0;
  EXPECT_EQ(RootText(libraryControls.LibraryTree, &children), library::kLibraryTreeRoot);
  // Tree positions start at 1 and the entries array at 0, so the first node is compared with the
  // second entry.
  EXPECT_EQ(hadithControls.HadithTree.TextAt(1), hadith::kHadithCollectionEntries[1]);
  EXPECT_EQ(ColumnCount(support::HadithSearchPanelControls(form->hadithSearchPanel).HadithResults.hwnd()), 6);
  EXPECT_EQ(ColumnCount(support::BiblePanelControls(form->biblePanel).BibleVerseList.hwnd()), 4);
  // Hidden at the end of the list preparation, although mirroring it showed it again.
  EXPECT_FALSE(GetWindowLongPtrW(support::HadithSearchPanelControls(form->hadithSearchPanel).HadithResults.hwnd(), GWL_STYLE) & WS_VISIBLE);
  EXPECT_EQ(form->fields().SuraNameColumn, L"SuraName_ar");
  EXPECT_EQ(form->fields().CurrentBibleBookName, L"Gn");
  Close(*form);
}

TEST_F(MainWindowTest, AMissingDatabaseOpensTheWindowWithEmptyListsAndNoMessage) {
  settings::MemorySettingsStore store;
  auto form = Start(store);  // a message box here would hold the start-up until the test's time-out
  // Starts at 1 so that the 0 expected below must come from RootText.
  int children = 1;
  RootText(support::LibraryPanelControls(form->libraryPanel).LibraryTree, &children);
  EXPECT_EQ(children, 0);
  // The one node is the root.
  EXPECT_EQ(support::HadithCollectionsPanelControls(form->hadithCollectionsPanel).HadithTree.Count(), 1);
  EXPECT_EQ(form->RoomChooser.Count(), 0);
  HWND verses = support::BiblePanelControls(form->biblePanel).BibleVerseList.hwnd();
  EXPECT_EQ(SendMessageW(verses, LVM_GETITEMCOUNT, 0, 0), 0);
  // These entries come from a fixed array, so they are present without a database.
  EXPECT_EQ(support::HadithCollectionsPanelControls(form->hadithCollectionsPanel).HadithCollectionChooser.Count(), 10);
  Close(*form);
}

// A value different from the design value for every setting, by the kind of its control.
void ChangeEverySetting(MainSettingControls& c) {
  int n = 0;
  for (const auto& key : kMainSettingsLoadOrder) {
    // Counts every key, option buttons included, so the values made from n differ with the key's
    // place in the order.
    ++n;
    switch (key.kind) {
      case SettingKind::CheckBox: c.SetCheckValue(key.control, c.CheckValue(key.control) ? 0 : 1); break;
      // Choosing one option clears its partner, so changing each in turn would leave a result that
      // depends on the order. The two groups are set after the loop.
      case SettingKind::OptionButton: break;
      // Gives 3 to 7, never the design value 1 of the announcement slider: n = 7 gives 3 + 2 = 5.
      case SettingKind::Slider: c.SetIntegerValue(key.control, 3 + n % 5); break;
      // Each of the three bytes gets its own multiple, so swapped bytes would show: n = 2 gives
      // 0x020406.
      case SettingKind::Colour: c.SetIntegerValue(key.control, 0x010203 * n); break;
      // The Arabic word also shows that text outside ASCII survives the store.
      case SettingKind::Text: c.SetTextValue(key.control, L"قيمة " + std::to_wstring(n)); break;
      case SettingKind::RichText: c.SetTextValue(key.control, L"{\\rtf1 rich " + std::to_wstring(n) + L"\\par}"); break;
    }
  }
  // The defaults are the exact match and the kick, so choosing the other button changes both
  // groups.
  c.SetOptionValue(MainSetting::ForbiddenPartialMatch, true);
  c.SetOptionValue(MainSetting::SanctionByDot, true);
  // The close saves the prayer place only when it is a place.
  c.SetTextValue(MainSetting::PrayerLatitude, L"21.4225");
  // These have to follow the loop, which gives text settings a word where a number is needed.
  c.SetTextValue(MainSetting::PrayerLongitude, L"39.8262");
  c.SetTextValue(MainSetting::PrayerTimeZone, L"3");
}

TEST_F(MainWindowTest, EveryKeySurvivesASaveAndARestart) {
  settings::MemorySettingsStore store;
  std::map<MainSetting, std::wstring> before;
  {
    // The inner scope destroys the first window before the second is built, so the two never run
    // side by side.
    auto form = Start(store);
    auto& c = form->settingControls();
    ChangeEverySetting(c);
    // The expected values are read back from the controls, not taken from what was set, because a
    // control may hold a value in another form; a rich text box rewrites its RTF.
    for (const auto& key : kMainSettingsLoadOrder) {
      switch (key.kind) {
        case SettingKind::CheckBox: before[key.control] = std::to_wstring(c.CheckValue(key.control)); break;
        case SettingKind::OptionButton: before[key.control] = c.OptionValue(key.control) ? L"T" : L"F"; break;
        case SettingKind::Slider:
        case SettingKind::Colour: before[key.control] = std::to_wstring(c.IntegerValue(key.control)); break;
        default: before[key.control] = c.TextValue(key.control); break;
      }
    }
    // Confirms that choosing the dot cleared the kick, so the saved pair really differs from the
    // defaults.
    EXPECT_EQ(before[MainSetting::SanctionByKick], L"F");
    Close(*form);
  }
  // Read gives back its last argument for an absent key, so a key stored with an empty value still
  // counts as saved.
  for (const auto& key : kMainSettingsLoadOrder)
    EXPECT_NE(store.Read(settings::kApplicationKey, key.section, key.key, L"<missing>"), L"<missing>") << key.key;

  auto form = Start(store);
  auto& c = form->settingControls();
  for (const auto& key : kMainSettingsLoadOrder) {
    std::wstring after;
    // Must convert each kind exactly as the switch before the close does, or equal values would
    // compare as different.
    switch (key.kind) {
      case SettingKind::CheckBox: after = std::to_wstring(c.CheckValue(key.control)); break;
      case SettingKind::OptionButton: after = c.OptionValue(key.control) ? L"T" : L"F"; break;
      case SettingKind::Slider:
      case SettingKind::Colour: after = std::to_wstring(c.IntegerValue(key.control)); break;
      default: after = c.TextValue(key.control); break;
    }
    EXPECT_EQ(after, before[key.control]) << key.key;
  }
  Close(*form);
}

TEST_F(MainWindowTest, AStoredEmptyCityFontSizeOrFormattingOnlyTemplateIsRefilled) {
  settings::MemorySettingsStore store;
  // Written before the start, so the window finds the keys present but without content, unlike a
  // first run where they are absent.
  store.Write(settings::kApplicationKey, L"setting", L"texcvt24", L"");
  store.Write(settings::kApplicationKey, L"ing", L"xpSpin1", L"");
  // Holds a font table, a bold switch and a paragraph mark but no visible character, so testing
  // the raw string for emptiness would not catch it.
  store.Write(settings::kApplicationKey, L"setting", L"RichTextx19", L"{\\rtf1{\\fonttbl{\\f0 Tahoma;}}\\f0\\b\\par}");
  auto form = Start(store);
  EXPECT_EQ(support::PrayerPanelControls(form->prayerPanel).PrayerCity.Text(), prayer::kDefaultPrayerCity);
  EXPECT_EQ(support::BotPanelControls(form->botPanel).ReplyFontSize.Text(), bot::kDefaultReplyFontSize);
  EXPECT_EQ(support::MediaPanelControls(form->mediaPanel).NowPlayingTemplate.Text(), media::kDefaultNowPlayingTemplate);
  Close(*form);
}

TEST_F(MainWindowTest, ClosingSavesTheSettingsThenRemovesTheTrayIconAddedOnce) {
  RecordingStore store;
  store.events = &events;
  auto form = Start(store);
  // The exact match also shows that the start-up writes nothing to the store.
  ASSERT_EQ(events, std::vector<std::wstring>{L"icon added"});
  Close(*form);
  // The empty playlist's two counts, then the main settings.
  ASSERT_EQ(events.size(), 4 + kMainSettingCount);
  // The four events besides the settings are the icon's two and the playlist's two, so the
  // settings begin at index 3 and end just before the last event.
  EXPECT_EQ(events[1], L"write R");
  EXPECT_EQ(events[2], L"write X");
  EXPECT_EQ(events[3], L"write xpSpin6");
  EXPECT_EQ(events.back(), L"icon removed");
  std::vector<std::string> names;
  for (const auto& step : form->ShutdownSteps()) names.push_back(step.name);
  EXPECT_EQ(names, (std::vector<std::string>{"SavePlaylist", "clear-text template window", "place to save",
                                             "SaveMainSettings", "tray icon"}));
}

TEST_F(MainWindowTest, AFailingSaveStillRemovesTheTrayIcon) {
  RecordingStore store;
  store.events = &events;
  auto form = Start(store);
  // Set only after the start, so the exception is met by the close alone.
  store.failWrites = true;
  Close(*form);
  // Two events mean that no write got through and that the exception did not stop the later tray
  // step.
  EXPECT_EQ(events, (std::vector<std::wstring>{L"icon added", L"icon removed"}));
}

// F7 and F8 are the main window's while it lives and free for another window once it goes.
TEST_F(MainWindowTest, TheHotKeysAreFreedWhenTheWindowGoes) {
  settings::MemorySettingsStore store;
  auto form = Start(store);
  ASSERT_TRUE(form);
  // STATIC is a class the system registers itself, so no window procedure is needed; without
  // WS_VISIBLE the window stays hidden.
  HWND other = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr);
  ASSERT_TRUE(other);
  // Hot key ids belong to one window, so the shared id is no obstacle; the call fails because the
  // key is already taken.
  EXPECT_FALSE(RegisterHotKey(other, bridge::kKickHotKeyId, 0, VK_F7)) << "the main window holds F7";
  Close(*form);
  // Destroys the object as well, so whatever is released on close or in the destructor is released
  // by now.
  form.reset();
  // Hot keys are shared by all programs on the desktop, so this needs F7 and F8 to be unused
  // elsewhere.
  EXPECT_TRUE(RegisterHotKey(other, bridge::kKickHotKeyId, 0, VK_F7));
  EXPECT_TRUE(RegisterHotKey(other, bridge::kRedDotHotKeyId, 0, VK_F8));
  // Gives both keys back, so that a window started by a later test can register them.
  UnregisterHotKey(other, bridge::kKickHotKeyId);
  UnregisterHotKey(other, bridge::kRedDotHotKeyId);
  DestroyWindow(other);
}

}  // namespace
}  // namespace shell
