/*
 * Maps each main setting to the section, key name and encoding it is stored under, and fixes the
 * orders of loading and saving. The load table is the single source of the mapping: loading walks
 * it directly, while saving walks a list of bare settings and finds each one's entry through
 * KeyOf. A setting must therefore stand in both arrays to be read and written.
 */
#include "shell/MainSettingsKeys.h"

#include <stdexcept>

namespace shell {
namespace {

// The two sections the keys are divided between. A key is found only by section and name together,
// so moving an entry to the other section would lose its stored value.
constexpr wchar_t kIng[] = L"ing";
constexpr wchar_t kSetting[] = L"setting";

using S = MainSetting;
using K = SettingKind;

}  // namespace

// Key names need not match the setting they hold: DhuhrTime is stored under "asr" and AsrTime
// under "m". Renaming a key leaves values already stored under the old name unread. The count must
// match too, because missing entries would compile as null section and key pointers.
const std::array<MainSettingKey, kMainSettingCount> kMainSettingsLoadOrder = {{
    {S::ForbiddenWordSanction, kIng, L"Check10", K::CheckBox},
    {S::AutoSanctionEnabled, kIng, L"Check19", K::CheckBox},
    {S::ClearTextAfterKick, kIng, L"Check11", K::CheckBox},
    {S::LinkSanctionEnabled, kIng, L"Check20", K::CheckBox},
    {S::OwnAutoReplyEnabled, kIng, L"Check14", K::CheckBox},
    {S::WelcomeEnabled, kIng, L"Check5", K::CheckBox},
    {S::Announcements1Enabled, kIng, L"Check100", K::CheckBox},
    {S::OthersAutoReplyEnabled, kIng, L"Check8", K::CheckBox},
    {S::WelcomeTemplate, kIng, L"RichTextBox1.TextRTF", K::RichText},
    {S::PrayerAlertEnabled, kIng, L"Check2", K::CheckBox},
    {S::ForbiddenExactMatch, kIng, L"Option5", K::OptionButton},
    {S::ForbiddenPartialMatch, kIng, L"Option6", K::OptionButton},
    {S::SanctionByKick, kIng, L"Option2(1)", K::OptionButton},
    {S::SanctionByDot, kIng, L"Option2(0)", K::OptionButton},
    {S::Announcements2Slider, kIng, L"Slider3", K::Slider},
    {S::Announcements1Slider, kIng, L"Slider2", K::Slider},
    {S::Announcements2Interval, kIng, L"xpSpin5", K::Text},
    {S::Announcements1Interval, kIng, L"xpSpin6", K::Text},
    {S::ReplyFontSize, kIng, L"xpSpin1", K::Text},
    // "Check11" already holds ClearTextAfterKick; the reply italic box gets a key of its own.
    {S::ReplyItalic, kIng, L"ReplyItalic", K::CheckBox},
    {S::ReplyUnderline, kIng, L"Check12", K::CheckBox},
    {S::ReplyBold, kIng, L"Check3", K::CheckBox},
    {S::SavedTextItalic, kIng, L"Check18", K::CheckBox},
    {S::FajrTime, kSetting, L"ff", K::Text},
    {S::IshaTime, kSetting, L"d", K::Text},
    {S::DhuhrTime, kSetting, L"asr", K::Text},
    {S::AsrTime, kSetting, L"m", K::Text},
    {S::MaghribTime, kSetting, L"aa", K::Text},
    {S::SunriseTime, kSetting, L"ana", K::Text},
    {S::PrayerCity, kSetting, L"texcvt24", K::Text},
    {S::OthersReplyColour, kSetting, L"Pictye21", K::Colour},
    {S::OwnReplyColour, kSetting, L"ihfre3sds", K::Colour},
    {S::PassageColour, kSetting, L"Pihfre3", K::Colour},
    {S::NowPlayingTemplate, kSetting, L"RichTextx19", K::RichText},
    {S::OthersReplyNickColour, kSetting, L"Pictuttre21", K::Colour},
    {S::PrayerLongitude, kSetting, L"Text18(4)", K::Text},
    {S::PrayerLatitude, kSetting, L"Text18(5)", K::Text},
    {S::PrayerTimeZone, kSetting, L"Text18(6)", K::Text},
}};

// Holds the same 38 settings as the load table in another order. A setting left out here would
// still be loaded but no longer saved.
const std::array<MainSetting, kMainSettingCount> kMainSettingsSaveOrder = {
    S::Announcements1Interval, S::ReplyFontSize, S::Announcements2Interval, S::Announcements1Slider,
    S::Announcements2Slider, S::ReplyBold, S::OthersAutoReplyEnabled, S::ReplyItalic, S::ReplyUnderline,
    S::OwnAutoReplyEnabled, S::LinkSanctionEnabled, S::SavedTextItalic, S::Announcements1Enabled,
    S::WelcomeEnabled, S::PrayerAlertEnabled, S::WelcomeTemplate, S::ForbiddenExactMatch,
    S::ForbiddenPartialMatch, S::SanctionByKick, S::SanctionByDot, S::ForbiddenWordSanction,
    S::ClearTextAfterKick, S::AutoSanctionEnabled,
    S::PrayerCity, S::MaghribTime, S::AsrTime, S::SunriseTime, S::IshaTime, S::DhuhrTime, S::FajrTime,
    S::NowPlayingTemplate, S::PassageColour, S::OwnReplyColour, S::OthersReplyColour, S::OthersReplyNickColour,
    S::PrayerLongitude, S::PrayerLatitude, S::PrayerTimeZone,
};

// Searches the load table from the front, so the first entry wins if a setting stood there twice.
// The reference stays valid because the table lives as long as the program. A setting without an
// entry throws, which SaveMainSettings catches for that setting alone.
const MainSettingKey& KeyOf(MainSetting control) {
  for (const auto& key : kMainSettingsLoadOrder)
    if (key.control == control) return key;
  throw std::logic_error("main setting without a key");
}

}  // namespace shell
