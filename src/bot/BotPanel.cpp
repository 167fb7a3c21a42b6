#include "bot/BotPanel.h"

#include "bot/BotTexts.h"
#include "bot/ButtonPictures.h"

namespace bot {

using tovimo::ui::Rect;

const Rect BotPanel::kRoomLogBounds{8, 250, 312, 52};
const Rect BotPanel::kLargeRoomLogBounds{8, 368, 576, 158};

BotPanel::BotPanel() {
  slots_ = {{BotList::AutoDotNicks, &AutoDotNicks, &AutoDotNickBox, {}},
            {BotList::AutoKickNicks, &AutoKickNicks, &AutoKickNickBox, {}},
            {BotList::FriendNicks, &FriendNicks, &FriendNickBox, {}},
            {BotList::ForbiddenWords, &ForbiddenWords, &ForbiddenWordBox, {}}};
  RoomBotTimer.SetInterval(RoomBot::kTickMilliseconds);
  RoomBotTimer.onTick = [this] {
    if (context_ && room().RoomAttached) bot_.RoomBotTick();
  };
  // At the bot's pace: often enough that the user's Enter and his next key fall in watches of their own, and two
  // messages seldom within one; a watch costs a few messages to the client's boxes.
  RoomHistoryWatch.SetPrecision(tovimo::ui::Timer::Precision::Fine);
  RoomHistoryWatch.SetInterval(bot_.NoteMilliseconds());
  RoomHistoryWatch.onTick = [this] {
    if (!context_ || !room().RoomAttached) return;
    bot_.NoteRoomLength();
    if (const int pace = bot_.NoteMilliseconds(); pace != RoomHistoryWatch.Interval())
      RoomHistoryWatch.SetInterval(pace);
  };
}

BotPanel::~BotPanel() {
  for (HBITMAP picture : pictures_)
    if (picture) DeleteObject(picture);
}

void BotPanel::Connect(BotPanelContext context) {
  context_ = std::make_unique<BotPanelContext>(std::move(context));
  room().onPosted = [this](std::wstring_view shownText, bridge::PostOrigin origin,
                           const bridge::InputBoxAroundPost& box) {
    if (origin == bridge::PostOrigin::Program)
      bot_.RememberPost(shownText, box.draftBefore, box.boxAfter);
    else
      bot_.RememberTypedPost(shownText, box.draftBefore, box.boxAfter);
  };
  auto& connection = context_->connection;
  auto& recordset = context_->recordset;
  greetings.Connect(connection, recordset);
  savedTexts.Connect(connection, recordset);
  savedTexts.fillAnnouncements2Categories = context_->fillAnnouncements2Categories;
  OthersReplies.Connect(connection, recordset, [this] { ReloadReplyPairs(); });
  OwnReplies.Connect(connection, recordset, [this] { ReloadReplyPairs(); });
  FollowRoomAttached();
}

void BotPanel::FollowRoomAttached() {
  const bool attached = context_ && room().RoomAttached;
  RoomBotTimer.SetEnabled(attached);
  RoomHistoryWatch.SetEnabled(attached);
  // What the room showed when it was chosen is its past: the bot acts on what comes after.
  if (attached) bot_.ReadRoomFromNow();
}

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

  sanctionsFrame_.Create({p, {8, 4, 340, 240}, kForbiddenWordsFrame});
  int y = 28;
  ForbiddenWordSanction.Create({p, {16, y, 324, 26}, kForbiddenWordSanctionText, 1});
  ForbiddenMatch.Add({p, {32, y += kRow, 130, 26}, kForbiddenExactMatchText});
  ForbiddenMatch.Add({p, {170, y, 136, 26}, kForbiddenPartialMatchText});
  SanctionKind.Add({p, {170, y += kRow, 136, 26}, kSanctionByDotText});
  SanctionKind.Add({p, {32, y, 130, 26}, kSanctionByKickText});
  ForbiddenMatch.SetValue(0, true);
  SanctionKind.SetValue(1, true);
  LinkSanctionEnabled.Create({p, {16, y += kRow, 324, 26}, kLinkSanctionText});
  AutoSanctionEnabled.Create({p, {16, y += kRow, 324, 26}, kAutoSanctionText});
  ClearTextAfterKick.Create({p, {16, y += kRow, 324, 26}, kClearTextAfterKickText, 1});

  CreateCannedTextPages(p, {356, 4, 606, 328});
  RoomLog.Create({.parent = p, .bounds = kRoomLogBounds, .readOnly = true, .rightToLeft = true});
  CreateQuickButtons(p);
  CreateListFrames(p);
  CreateUsersAndDelegate(p);
  CreateComposerRow(p, 618);
  // The composer shows with the enlarged room view only.
  composer.Show(false);
  Wire();
  return true;
}

void BotPanel::CreateListFrames(HWND p) {
  // Frames in the order of the add and delete buttons: auto-dot, auto-kick, friends, forbidden words.
  const wchar_t* captions[] = {kAutoDotFrame, kAutoKickFrame, kFriendsFrame, kForbiddenWordsFrame};
  BotListButtons.Share(&tovimo::ui::Button::onClick, [this](int index) { EditBotList(index); });
  for (int i = 0; i < 4; ++i) {
    const int x = 8 + i * 146, y = 368;
    listFrames_[i].Create({p, {x, y, 140, 158}, captions[i]});
    slots_[i].box->Create({p, {x + 6, y + 20, 128, 24}});
    // The forbidden words' list leaves room for the button that shows its words.
    slots_[i].list->Create({p, {x + 6, y + 48, 128, slots_[i].list == &ForbiddenWords ? 48 : 76}});
    BotListButtons.Add({p, {x + 6, y + 126, 62, 26}, kAddCaption});
    BotListButtons.Add({p, {x + 72, y + 126, 62, 26}, kDeleteCaption});
  }
  // The forbidden words are pale until the button shows them.
  const int wordsFrameX = 8 + 3 * 146;
  ForbiddenWordsViewButton.Create({p, {wordsFrameX + 6, 368 + 98, 128, 26}, kShowWordsCaption});
  ForbiddenWords.SetForeColor(kPaleWordsColour);
  ForbiddenWordBox.SetForeColor(kPaleWordsColour);
}

void BotPanel::CreateUsersAndDelegate(HWND p) {
  // The nick column, then the command buttons two to a row, the picture buttons on the last row.
  usersFrame_.Create({p, {594, 368, 368, 158}, kUsersFrame});
  NickSearchBox.Create({p, {602, 388, 120, 24}});
  JoinedNicks.Create({p, {602, 414, 120, 84}});
  RoomUserCount.Create({p, {602, 500, 120, 20}, L"0"});
  struct Place {
    int index;
    Rect bounds;
    const wchar_t* text;
  };
  constexpr int kLeft = 730, kRight = 844, kWide = 110;
  const Place places[] = {
      {kKickNickButton, {kLeft, 388, kWide, 26}, kKickCaption},
      {kRedDotNickButton, {kRight, 388, kWide, 26}, kRedDotCaption},
      {kRemoveRedDotButton, {kLeft, 416, kWide, 26}, kRemoveRedDotCaption},
      {kRedDotRoomButton, {kRight, 416, kWide, 26}, kRedDotRoomCaption},
      {kKickSelectedButton, {kLeft, 444, kWide, 26}, kKickCaption},
      {kRedDotSelectedButton, {kRight, 444, kWide, 26}, kRedDotCaption},
      {kLowerHandsButton, {kLeft, 472, kWide, 26}, kLowerHandsCaption},
      {kHandButton, {kLeft, 500, 72, 22}, kHandPicture},
      {kMicButton, {kLeft + 76, 500, 72, 22}, kMicPicture},
      {kNoCamButton, {kLeft + 152, 500, 72, 22}, kNoCamPicture},
  };
  for (const Place& place : places) {
    const DWORD style = place.index >= kHandButton ? BS_BITMAP : 0;
    BotButtons[place.index].Create({p, place.bounds, place.text, style});
    BotButtons[place.index].onClick = [this, index = place.index] { BotButtonClick(index); };
  }
  // The picture buttons keep their captions and show a drawn picture in their place.
  constexpr ButtonPicture kPictures[] = {ButtonPicture::Hand, ButtonPicture::Mic, ButtonPicture::NoCam};
  for (int i = 0; i < 3; ++i) {
    pictures_[i] = DrawButtonPicture(kPictures[i], 16);
    SendMessageW(BotButtons[kHandButton + i].hwnd(), BM_SETIMAGE, IMAGE_BITMAP, reinterpret_cast<LPARAM>(pictures_[i]));
  }

  // Three columns of three rows; the last column holds the long explanation, so it is the widest.
  delegateFrame_.Create({p, {8, 528, 954, 84}, kDelegateFrameTexts[0]});
  constexpr int kColumnX[] = {16, 326, 560}, kColumnWidth[] = {200, 200, 394}, kRowY = 548, kRowHeight = 21;
  for (size_t i = 1; i < delegateTexts_.size(); ++i) {
    const int column = static_cast<int>((i - 1) / 3), row = static_cast<int>((i - 1) % 3);
    const int width = i == 1 ? 80 : kColumnWidth[column];
    delegateTexts_[i].Create({p, {kColumnX[column], kRowY + row * kRowHeight, width, 20}, kDelegateFrameTexts[i]});
  }
  DelegateNick.Create({p, {100, kRowY, 200, kRowHeight}});
  DelegateMayRedDot.Create({p, {220, kRowY + 2 * kRowHeight, 20, 20}});
  DelegateMayKick.Create({p, {530, kRowY, 20, 20}});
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
  QuickSendColour.onColorChanged = [this] { ChooseQuickSendColour(); };
}

}  // namespace bot
