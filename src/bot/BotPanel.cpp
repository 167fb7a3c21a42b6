#include "bot/BotPanel.h"

#include "bot/BotTexts.h"

namespace bot {

using tovimo::ui::Rect;

namespace {
constexpr int kTickMilliseconds = 400;
}

BotPanel::BotPanel() {
  slots_ = {{BotList::AutoDotNicks, &AutoDotNicks, &AutoDotNickBox, {}},
            {BotList::AutoKickNicks, &AutoKickNicks, &AutoKickNickBox, {}},
            {BotList::FriendNicks, &FriendNicks, &FriendNickBox, {}},
            {BotList::ForbiddenWords, &ForbiddenWords, &ForbiddenWordBox, {}}};
  Timer1.SetInterval(kTickMilliseconds);
  Timer1.onTick = [this] {
    if (context_ && room().RoomAttached) bot_.RoomBotTick();
  };
  bot_.lineState().onMirrorLine = [this](const std::wstring& sender, const std::wstring& message) {
    MirrorLine(sender, message);
  };
}

void BotPanel::Connect(BotPanelContext context) {
  context_ = std::make_unique<BotPanelContext>(std::move(context));
  FollowRoomAttached();
}

void BotPanel::FollowRoomAttached() { Timer1.SetEnabled(context_ && room().RoomAttached); }

void BotPanel::StopRoomBot() {
  if (context_) room().RoomAttached = false;
  FollowRoomAttached();
}

std::wstring BotPanel::ChooserText() const {
  return context_->roomChooserText ? context_->roomChooserText() : context_->room.RoomTitle;
}

// Positions are from the panel's leading (right) edge: the main window mirrors its children.
bool BotPanel::Create(HWND parent, const Rect& bounds) {
  // Without clipping its children the panel paints under its frames, which draw only their borders.
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false, .style = WS_CHILD})) return false;
  HWND p = form_.hwnd();
  constexpr int kRow = 30;

  sanctionsFrame_.Create({p, {8, 4, 310, 240}, kForbiddenWordsFrame});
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

  RoomLog.Create({.parent = p, .bounds = {8, 250, 310, 110}, .readOnly = true, .rightToLeft = true});
  CreateListFrames(p);
  CreateUsersAndDelegate(p);
  Wire();
  return true;
}

void BotPanel::CreateListFrames(HWND p) {
  // Frames in the order of the add and delete buttons: auto-dot, auto-kick, friends, forbidden words.
  const wchar_t* captions[] = {kAutoDotFrame, kAutoKickFrame, kFriendsFrame, kForbiddenWordsFrame};
  Command60.Share(&tovimo::ui::Button::onClick, [this](int index) { EditBotList(index); });
  for (int i = 0; i < 4; ++i) {
    const int x = 8 + i * 160, y = 368;
    listFrames_[i].Create({p, {x, y, 152, 158}, captions[i]});
    slots_[i].box->Create({p, {x + 6, y + 20, 140, 24}});
    slots_[i].list->Create({p, {x + 6, y + 48, 140, 76}});
    Command60.Add({p, {x + 6, y + 126, 66, 26}, kAddCaption});
    Command60.Add({p, {x + 80, y + 126, 66, 26}, kDeleteCaption});
  }
}

void BotPanel::CreateUsersAndDelegate(HWND p) {
  usersFrame_.Create({p, {650, 368, 296, 158}, kUsersFrame});
  NickSearchBox.Create({p, {658, 388, 130, 24}});
  JoinedNicks.Create({p, {658, 416, 130, 104}});
  RoomUserCount.Create({p, {796, 392, 40, 22}, L"0"});
  struct Place {
    int index;
    Rect bounds;
    const wchar_t* text;
  };
  const Place places[] = {
      {10, {846, 388, 92, 26}, kKickCaption},        {11, {846, 416, 92, 26}, kRedDotCaption},
      {19, {796, 444, 70, 26}, kRemoveRedDotCaption}, {20, {868, 444, 70, 26}, kRedDotRoomCaption},
      {21, {796, 472, 46, 26}, kKickCaption},         {22, {844, 472, 46, 26}, kRedDotCaption},
      {23, {892, 472, 46, 26}, kLowerHandsCaption},   {41, {796, 500, 46, 22}, kHandPicture},
      {42, {844, 500, 46, 22}, kMicPicture},          {43, {892, 500, 46, 22}, kNoCamPicture},
  };
  for (const Place& place : places) {
    xpButton14[place.index].Create({p, place.bounds, place.text});
    xpButton14[place.index].onClick = [this, index = place.index] { xpButton14Click(index); };
  }

  delegateFrame_.Create({p, {8, 530, 938, 86}, kDelegateFrameTexts[0]});
  for (size_t i = 1; i < delegateTexts_.size(); ++i) {
    const int column = static_cast<int>((i - 1) / 3), row = static_cast<int>((i - 1) % 3);
    delegateTexts_[i].Create({p, {16 + column * 310, 550 + row * 21, i == 1 ? 80 : 200, 20}, kDelegateFrameTexts[i]});
  }
  DelegateNick.Create({p, {100, 550, 200, 22}});
  DelegateMayRedDot.Create({p, {220, 592, 20, 20}});
  DelegateMayKick.Create({p, {530, 550, 20, 20}});
}

void BotPanel::Wire() {
  AutoKickNicks.onSelectionChanged = [this] { PickBotListEntry(0); };
  AutoDotNicks.onSelectionChanged = [this] { PickBotListEntry(1); };
  FriendNicks.onSelectionChanged = [this] { PickBotListEntry(2); };
  ForbiddenWords.onSelectionChanged = [this] { PickBotListEntry(3); };
  JoinedNicks.onSelectionChanged = [this] { PickBotListEntry(4); };
  AutoDotNickBox.onTextChanged = [this] { FindAutoDotNick(); };
  NickSearchBox.onTextChanged = [this] { FindRoomNick(); };
  RoomUserCount.onTextChanged = [this] { RefreshRoomNicks(); };
  AutoSanctionEnabled.onClick = [this] {
    if (AutoSanctionEnabled.Value() == 1) RefreshRoomNicks();
  };
}

}  // namespace bot
