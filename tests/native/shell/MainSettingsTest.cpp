/*
 * Checks how the main window's settings move between a store and the controls. A map-backed store
 * logs the keys read and written, map-backed controls stand for the window, and LoadMainSettings
 * and SaveMainSettings run between the two. The tests pin the order of the keys, what an empty
 * store does to the controls, a full round trip, and that one failing key leaves the others
 * working.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "shell/MainSettingsTransfer.h"

namespace shell {
namespace {

class FakeStore : public settings::SettingsStore {
 public:
  std::wstring Read(const std::wstring& application, const std::wstring& s, const std::wstring& k,
                    const std::wstring& fallback) const override {
    EXPECT_EQ(application, L"Tovimo");
    reads.push_back(k);
    // A key that is not stored gives back the fallback, so with an empty store the fallbacks
    // passed by the load decide what it sees.
    auto it = values.find(Key(s, k));
    return it == values.end() ? fallback : it->second;
  }
  bool Write(const std::wstring&, const std::wstring& s, const std::wstring& k, const std::wstring& v) override {
    // Logged before the throw below, so a refused write still counts as tried, while its value
    // never reaches the map.
    writes.push_back(k);
    if (k == failingKey) throw std::runtime_error("store refused");
    values[Key(s, k)] = v;
    return true;
  }
  // Lower-cases both parts, so lookups ignore case: section ing with key Option5 becomes
  // ing\option5.
  static std::wstring Key(std::wstring s, std::wstring k) {
    for (auto& c : s) c = towlower(c);
    for (auto& c : k) c = towlower(c);
    return s + L"\\" + k;
  }
  std::map<std::wstring, std::wstring> values;
  // Mutable because Read is const and still has to log.
  mutable std::vector<std::wstring> reads;
  std::vector<std::wstring> writes;
  // Compared with its exact case, unlike the stored keys, so it must be spelled as the save spells
  // it.
  std::wstring failingKey;
};

// Holds every value; starts from design values like the real window.
class FakeControls : public MainSettingControls {
 public:
  // Sets only the values that differ from 0, false or empty. A control left out here gets its
  // entry, with such a value, when a getter first asks for it through the map's operator[].
  FakeControls() {
    checks[MainSetting::ForbiddenWordSanction] = 1;
    checks[MainSetting::ClearTextAfterKick] = 1;
    checks[MainSetting::PrayerAlertEnabled] = 1;
    checks[MainSetting::ReplyBold] = 1;
    options[MainSetting::ForbiddenExactMatch] = true;
    options[MainSetting::SanctionByKick] = true;
    integers[MainSetting::Announcements2Slider] = 5;
    integers[MainSetting::Announcements1Slider] = 5;
    integers[MainSetting::OthersReplyColour] = 16711680;
    integers[MainSetting::OwnReplyColour] = 255;
    integers[MainSetting::PassageColour] = 12582912;
    integers[MainSetting::OthersReplyNickColour] = 16711935;
    texts[MainSetting::Announcements2Interval] = L"80";
    texts[MainSetting::Announcements1Interval] = L"60";
    texts[MainSetting::ReplyFontSize] = L"10";
  }
  int CheckValue(MainSetting c) override { return checks[c]; }
  void SetCheckValue(MainSetting c, int v) override { Refuse(c); checks[c] = v; }
  bool OptionValue(MainSetting c) override { return options[c]; }
  void SetOptionValue(MainSetting c, bool v) override { Refuse(c); options[c] = v; }
  std::int32_t IntegerValue(MainSetting c) override { return integers[c]; }
  void SetIntegerValue(MainSetting c, std::int32_t v) override { Refuse(c); integers[c] = v; }
  std::wstring TextValue(MainSetting c) override { return texts[c]; }
  void SetTextValue(MainSetting c, const std::wstring& v) override { Refuse(c); texts[c] = v; }

  // The setters call this before they assign, so a refused control keeps the value it had.
  void Refuse(MainSetting c) {
    if (refused && *refused == c) throw std::runtime_error("refused");
  }
  std::optional<MainSetting> refused;
  std::map<MainSetting, int> checks;
  std::map<MainSetting, bool> options;
  std::map<MainSetting, std::int32_t> integers;
  std::map<MainSetting, std::wstring> texts;
};

TEST(MainSettings, ReadsAndWritesEveryKeyInItsOrder) {
  FakeStore store;
  FakeControls controls;
  LoadMainSettings(store, controls);
  // This list and the save list hold the same 38 keys in different orders, so each direction is
  // checked against its own.
  const std::vector<std::wstring> loadOrder = {
      L"Check10", L"Check19", L"Check11", L"Check20", L"Check14", L"Check5", L"Check100", L"Check8",
      L"RichTextBox1.TextRTF", L"Check2", L"Option5", L"Option6", L"Option2(1)", L"Option2(0)", L"Slider3",
      L"Slider2", L"xpSpin5", L"xpSpin6", L"xpSpin1", L"ReplyItalic", L"Check12", L"Check3", L"Check18",
      L"ff", L"d", L"asr", L"m", L"aa", L"ana", L"texcvt24", L"Pictye21", L"ihfre3sds", L"Pihfre3",
      L"RichTextx19", L"Pictuttre21", L"Text18(4)", L"Text18(5)", L"Text18(6)"};
  EXPECT_EQ(store.reads, loadOrder);

  SaveMainSettings(store, controls);
  const std::vector<std::wstring> saveOrder = {
      L"xpSpin6", L"xpSpin1", L"xpSpin5", L"Slider2", L"Slider3", L"Check3", L"Check8", L"ReplyItalic",
      L"Check12", L"Check14", L"Check20", L"Check18", L"Check100", L"Check5", L"Check2",
      L"RichTextBox1.TextRTF", L"Option5", L"Option6", L"Option2(1)", L"Option2(0)", L"Check10", L"Check11",
      L"Check19", L"texcvt24", L"aa", L"m", L"ana", L"d", L"asr", L"ff", L"RichTextx19", L"Pihfre3",
      L"ihfre3sds", L"Pictye21", L"Pictuttre21", L"Text18(4)", L"Text18(5)", L"Text18(6)"};
  EXPECT_EQ(store.writes, saveOrder);
  // The keys are spread over two sections, ing and setting. An option is stored as the word True,
  // a check box as its number and a colour in decimal. The colour is still the design value, as
  // the store was empty when the controls were loaded.
  EXPECT_EQ(store.values[FakeStore::Key(L"setting", L"asr")], L"");
  EXPECT_EQ(store.values[FakeStore::Key(L"ing", L"Option5")], L"True");
  EXPECT_EQ(store.values[FakeStore::Key(L"ing", L"Check10")], L"1");
  EXPECT_EQ(store.values[FakeStore::Key(L"setting", L"Pihfre3")], L"12582912");
}

TEST(MainSettings, EmptyStoreKeepsDesignValuesAndEmptiesTexts) {
  FakeStore store;
  FakeControls controls;
  LoadMainSettings(store, controls);
  FakeControls design;
  // The maps are compared whole, and getting or setting a control without an entry adds one. So
  // these three hold only if the load leaves such controls alone when nothing is stored for them.
  EXPECT_EQ(controls.checks, design.checks);
  EXPECT_EQ(controls.options, design.options);
  EXPECT_EQ(controls.integers, design.integers);
  // The font size held 10 and the interval 80 before the load: a missing text key empties its
  // control, where the other kinds keep their value.
  EXPECT_EQ(controls.texts[MainSetting::ReplyFontSize], L"");
  EXPECT_EQ(controls.texts[MainSetting::Announcements2Interval], L"");
  EXPECT_EQ(controls.texts[MainSetting::PrayerCity], L"");
  EXPECT_EQ(controls.texts[MainSetting::NowPlayingTemplate], L"");
}

TEST(MainSettings, SaveThenLoadRestoresEveryControl) {
  FakeStore store;
  FakeControls before;
  // The counter gives neighbouring keys of a kind different values, so a mix-up between them would
  // show. Check boxes run through 0, 1 and 2, sliders stay within 1 to 10 (n = 15 gives 6), and
  // colours start next to the lowest 32-bit value to exercise large negative numbers.
  int n = 0;
  for (const auto& key : kMainSettingsLoadOrder) {
    ++n;
    switch (key.kind) {
      case SettingKind::CheckBox: before.checks[key.control] = n % 3; break;
      case SettingKind::OptionButton: before.options[key.control] = n % 2 == 0; break;
      case SettingKind::Slider: before.integers[key.control] = n % 10 + 1; break;
      case SettingKind::Colour: before.integers[key.control] = -2147483647 + n; break;
      case SettingKind::Text: before.texts[key.control] = L"نص " + std::to_wstring(n); break;
      case SettingKind::RichText: before.texts[key.control] = L"{\\rtf1 x" + std::to_wstring(n) + L"}"; break;
    }
  }
  SaveMainSettings(store, before);
  FakeControls after;
  LoadMainSettings(store, after);
  EXPECT_EQ(after.checks, before.checks);
  EXPECT_EQ(after.options, before.options);
  EXPECT_EQ(after.integers, before.integers);
  EXPECT_EQ(after.texts, before.texts);
}

TEST(MainSettings, AFailingKeyAffectsOnlyThatKey) {
  FakeStore store;
  store.values[FakeStore::Key(L"ing", L"Check19")] = L"1";
  store.values[FakeStore::Key(L"ing", L"Check20")] = L"1";
  FakeControls controls;
  // Both stored keys hold 1, so a 0 afterwards can only mean that the setter threw, and the 1
  // beside it that the load carried on.
  controls.refused = MainSetting::AutoSanctionEnabled;
  LoadMainSettings(store, controls);
  EXPECT_EQ(controls.checks[MainSetting::AutoSanctionEnabled], 0);
  EXPECT_EQ(controls.checks[MainSetting::LinkSanctionEnabled], 1);

  // The save writes xpSpin1 just before xpSpin5, so finding 120 under xpSpin5 shows that it went
  // on after the throw.
  store.failingKey = L"xpSpin1";
  controls.texts[MainSetting::Announcements2Interval] = L"120";
  SaveMainSettings(store, controls);
  EXPECT_EQ(store.values[FakeStore::Key(L"ing", L"xpSpin5")], L"120");
  EXPECT_EQ(store.values.count(FakeStore::Key(L"ing", L"xpSpin1")), 0u);
}

}  // namespace
}  // namespace shell
