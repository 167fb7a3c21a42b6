// The bot page's controls that hold the main settings.
#include "bot/BotPanel.h"

namespace bot {

// Pairs main settings with the bot page's controls through the caller's binder, one call per
// setting. The pairs are matched by hand: two swapped setting names would still compile.
void BotPanel::BindSettings(tovimo::ui::SettingBinder& binder) {
  using S = settings::MainSetting;
  binder.Bind(S::ForbiddenWordSanction, ForbiddenWordSanction);
  binder.Bind(S::AutoSanctionEnabled, AutoSanctionEnabled);
  binder.Bind(S::ClearTextAfterKick, ClearTextAfterKick);
  binder.Bind(S::LinkSanctionEnabled, LinkSanctionEnabled);
  binder.Bind(S::OwnAutoReplyEnabled, OwnAutoReplyEnabled);
  // A reference into greetings, so the binder gets the welcome editor's own check box.
  binder.Bind(S::WelcomeEnabled, WelcomeEnabled);
  binder.Bind(S::Announcements1Enabled, Announcements1Enabled);
  binder.Bind(S::OthersAutoReplyEnabled, OthersAutoReplyEnabled);
  binder.Bind(S::WelcomeTemplate, WelcomeTemplate);
  binder.Bind(S::ForbiddenExactMatch, ForbiddenMatch, 0);
  binder.Bind(S::ForbiddenPartialMatch, ForbiddenMatch, 1);
  // The index follows the order Create adds the options in: red dot first (0), kick second (1).
  binder.Bind(S::SanctionByKick, SanctionKind, 1);
  binder.Bind(S::SanctionByDot, SanctionKind, 0);
  binder.Bind(S::Announcements1Slider, Announcements1Slider);
  binder.Bind(S::Announcements1Interval, Announcements1Interval);
  binder.Bind(S::ReplyFontSize, ReplyFontSize);
  binder.Bind(S::ReplyItalic, ReplyItalic);
  binder.Bind(S::ReplyUnderline, ReplyUnderline);
  binder.Bind(S::ReplyBold, ReplyBold);
  // This switch belongs to savedTexts, unlike the reply styles bound around it.
  binder.Bind(S::SavedTextItalic, SavedTextItalic);
  binder.Bind(S::OthersReplyColour, OthersReplyColour);
  binder.Bind(S::OwnReplyColour, OwnReplyColour);
  binder.Bind(S::OthersReplyNickColour, OthersReplyNickColour);
}

}  // namespace bot
