#pragma once
// The stored form of the main window's settings: each key's section, name, encoding and the orders in which
// they are read and written. Sections and keys live under the application title "Tovimo".
#include <array>

namespace shell {

enum class SettingKind { CheckBox, OptionButton, Slider, Text, Colour, RichText };

// The controls whose values are kept, named after the fields that hold them.
enum class MainSetting {
  ForbiddenWordSanction, AutoSanctionEnabled, ClearTextAfterKick, LinkSanctionEnabled, OwnAutoReplyEnabled,
  WelcomeEnabled, Announcements1Enabled, OthersAutoReplyEnabled, WelcomeTemplate, PrayerAlertEnabled,
  ForbiddenExactMatch, ForbiddenPartialMatch, SanctionByKick, SanctionByDot, Announcements2Slider,
  Announcements1Slider, Announcements2Interval, Announcements1Interval, ReplyFontSize, ReplyItalic,
  ReplyUnderline, ReplyBold, SavedTextItalic,
  FajrTime, IshaTime, DhuhrTime, AsrTime, MaghribTime, SunriseTime, PrayerCity, OthersReplyColour,
  OwnReplyColour, PassageColour, NowPlayingTemplate, OthersReplyNickColour, PrayerLongitude, PrayerLatitude,
  PrayerTimeZone,
};

inline constexpr std::size_t kMainSettingCount = 38;

struct MainSettingKey {
  MainSetting control;
  const wchar_t* section;
  const wchar_t* key;
  SettingKind kind;
};

extern const std::array<MainSettingKey, kMainSettingCount> kMainSettingsLoadOrder;
extern const std::array<MainSetting, kMainSettingCount> kMainSettingsSaveOrder;

const MainSettingKey& KeyOf(MainSetting control);

}  // namespace shell
