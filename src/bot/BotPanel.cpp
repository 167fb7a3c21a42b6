#include "bot/BotPanel.h"

#include "bot/BotTexts.h"

namespace bot {
namespace {

using tovimo::ui::Rect;

void Frame(tovimo::ui::Label& label, HWND parent, int x, int y, int w, const wchar_t* text) {
  label.Create({parent, {x, y, w, 24}, text, tovimo::ui::Label::Align::Left, SS_SUNKEN});
}

}  // namespace

// Positions are from the panel's leading (right) edge: the main window mirrors its children.
bool BotPanel::Create(HWND parent, const Rect& bounds) {
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  constexpr int kRow = 30;

  Frame(sanctionsFrame_, p, 8, 8, 300, kSanctionsFrame);
  int y = 40;
  ForbiddenWordSanction.Create({p, {16, y, 290, 26}, kForbiddenWordSanctionText, 1});
  ForbiddenExactMatch.Create({p, {32, y += kRow, 130, 26}, kForbiddenExactMatchText, true});
  ForbiddenPartialMatch.Create({p, {170, y, 136, 26}, kForbiddenPartialMatchText});
  SanctionByKick.Create({p, {32, y += kRow, 130, 26}, kSanctionByKickText, true});
  SanctionByDot.Create({p, {170, y, 136, 26}, kSanctionByDotText});
  LinkSanctionEnabled.Create({p, {16, y += kRow, 290, 26}, kLinkSanctionText});
  AutoSanctionEnabled.Create({p, {16, y += kRow, 290, 26}, kAutoSanctionText});
  ClearTextAfterKick.Create({p, {16, y += kRow, 290, 26}, kClearTextAfterKickText, 1});
  ForbiddenExactMatch.SetGroup({&ForbiddenExactMatch, &ForbiddenPartialMatch});
  ForbiddenPartialMatch.SetGroup({&ForbiddenExactMatch, &ForbiddenPartialMatch});
  SanctionByKick.SetGroup({&SanctionByKick, &SanctionByDot});
  SanctionByDot.SetGroup({&SanctionByKick, &SanctionByDot});

  Frame(repliesFrame_, p, 324, 8, 620, kRepliesFrame);
  y = 40;
  WelcomeEnabled.Create({p, {332, y, 200, 26}, kWelcomeText});
  WelcomeTemplate.Create({p, {540, y, 396, 90}, true, false, true, true});
  OwnAutoReplyEnabled.Create({p, {332, y += kRow, 200, 26}, kOwnAutoReplyText});
  OthersAutoReplyEnabled.Create({p, {332, y += kRow, 200, 26}, kOthersAutoReplyText});
  y = 140;
  fontSizeLabel_.Create({p, {332, y, 80, 26}, kReplyFontSizeText});
  ReplyFontSize.Create({p, {416, y, 50, 26}, L"10"});
  ReplyBold.Create({p, {480, y, 90, 26}, kReplyBoldText, 1});
  ReplyItalic.Create({p, {576, y, 90, 26}, kReplyItalicText});
  ReplyUnderline.Create({p, {672, y, 90, 26}, kReplyUnderlineText});
  coloursLabel_.Create({p, {332, y += 36, 300, 26}, kReplyColoursText});
  OwnReplyColour.Create({p, {640, y, 40, 26}, 255});
  OthersReplyColour.Create({p, {690, y, 40, 26}, 16711680});
  OthersReplyNickColour.Create({p, {740, y, 40, 26}, 16711935});

  Frame(announcementsFrame_, p, 324, 250, 620, kAnnouncementsFrame);
  y = 282;
  Announcements1Enabled.Create({p, {332, y, 200, 26}, kAnnouncements1Text});
  Announcements1Slider.Create({p, {540, y, 200, 30}, 1, 10, 1});
  intervalLabel_.Create({p, {750, y, 90, 26}, kAnnouncements1IntervalText});
  Announcements1Interval.Create({p, {846, y, 60, 26}, L"60"});
  SavedTextItalic.Create({p, {332, y += 40, 200, 26}, kSavedTextItalicText});
  return true;
}

}  // namespace bot
