#include "bot/BotPanel.h"

#include "bot/BotTexts.h"

namespace bot {

using tovimo::ui::Rect;

// Positions are from the panel's leading (right) edge: the main window mirrors its children.
bool BotPanel::Create(HWND parent, const Rect& bounds) {
  // Without clipping its children the panel paints under its frames, which draw only their borders.
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false, .style = WS_CHILD})) return false;
  HWND p = form_.hwnd();
  constexpr int kRow = 30;

  sanctionsFrame_.Create({p, {8, 4, 310, 240}, kSanctionsFrame});
  int y = 28;
  ForbiddenWordSanction.Create({p, {16, y, 290, 26}, kForbiddenWordSanctionText, 1});
  ForbiddenMatch.Add({p, {32, y += kRow, 130, 26}, kForbiddenExactMatchText});
  ForbiddenMatch.Add({p, {170, y, 136, 26}, kForbiddenPartialMatchText});
  Option2.Add({p, {170, y += kRow, 136, 26}, kSanctionByDotText});
  Option2.Add({p, {32, y, 130, 26}, kSanctionByKickText});
  ForbiddenMatch.SetValue(0, true);
  Option2.SetValue(1, true);
  LinkSanctionEnabled.Create({p, {16, y += kRow, 290, 26}, kLinkSanctionText});
  AutoSanctionEnabled.Create({p, {16, y += kRow, 290, 26}, kAutoSanctionText});
  ClearTextAfterKick.Create({p, {16, y += kRow, 290, 26}, kClearTextAfterKickText, 1});

  repliesFrame_.Create({p, {326, 4, 620, 230}, kRepliesFrame});
  y = 28;
  WelcomeEnabled.Create({p, {334, y, 200, 26}, kWelcomeText});
  WelcomeTemplate.Create({p, {540, y, 396, 90}, true, false, true, true});
  OwnAutoReplyEnabled.Create({p, {334, y += kRow, 200, 26}, kOwnAutoReplyText});
  OthersAutoReplyEnabled.Create({p, {334, y += kRow, 200, 26}, kOthersAutoReplyText});
  y = 140;
  fontSizeLabel_.Create({p, {334, y, 80, 26}, kReplyFontSizeText});
  ReplyFontSize.Create({p, {418, y, 50, 26}, L"10"});
  ReplyBold.Create({p, {482, y, 90, 26}, kReplyBoldText, 1});
  ReplyItalic.Create({p, {578, y, 90, 26}, kReplyItalicText});
  ReplyUnderline.Create({p, {674, y, 90, 26}, kReplyUnderlineText});
  coloursLabel_.Create({p, {334, y += 40, 300, 26}, kReplyColoursText});
  OwnReplyColour.Create({p, {640, y, 40, 26}, 255});
  OthersReplyColour.Create({p, {690, y, 40, 26}, 16711680});
  OthersReplyNickColour.Create({p, {740, y, 40, 26}, 16711935});

  announcementsFrame_.Create({p, {326, 250, 620, 110}, kAnnouncementsFrame});
  y = 276;
  Announcements1Enabled.Create({p, {334, y, 200, 26}, kAnnouncements1Text});
  Announcements1Slider.Create({p, {540, y, 200, 30}, 1, 10, 1});
  intervalLabel_.Create({p, {750, y, 90, 26}, kAnnouncements1IntervalText});
  Announcements1Interval.Create({p, {846, y, 60, 26}, L"60"});
  SavedTextItalic.Create({p, {334, y += 40, 200, 26}, kSavedTextItalicText});
  return true;
}

}  // namespace bot
