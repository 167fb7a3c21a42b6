#pragma once
// The main window's settings, named after the controls that hold them; each panel names its own controls for
// them (ui/SettingBinder.h), the main window keeps their stored form.

namespace settings {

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

}  // namespace settings
