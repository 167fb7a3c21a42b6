// What the room bot's tick reads and drives through the panel: the room's lines, the bot tab's switches and
// lists, the room log, the Qur'an reader and the later features' operations.
#include "bot/BotPanel.h"
#include "bot/LineText.h"
#include "bot/NickComparison.h"
#include "bot/ShownInRoomLog.h"
#include "bridge/client/ClipboardOwner.h"
#include "bridge/client/PostToRoom.h"
#include "quran/QuranOperations.h"

namespace bot {

namespace {

// A COLORREF holds red in its lowest byte and blue in its third: 0xFF0000 is blue, 0x00C0C0 a dark
// yellow.
constexpr COLORREF kOtherSenderColour = 0x00FF00, kOtherMessageColour = 0xFF0000, kOwnSenderColour = 0x00C0C0;

std::vector<std::wstring> Rows(const tovimo::ui::ListBox& list) {
  std::vector<std::wstring> rows;
  for (int i = 0; i < list.Count(); ++i) rows.push_back(list.Item(i));
  return rows;
}

}  // namespace

bridge::HistoryText* BotPanel::RoomHistory() { return roomBoxes_.History(ChooserText()); }

// Windows changes the sequence number whenever the clipboard's content changes, so a caller can
// notice a new copy without opening the clipboard.
ClipboardState BotPanel::Clipboard() { return {GetClipboardSequenceNumber(), roomBoxes_.ClipboardSetByClient()}; }

std::optional<std::wstring> BotPanel::ClipboardText() { return bridge::ReadClipboardText(); }

std::optional<std::wstring> BotPanel::ReadInputBox() { return roomBoxes_.InputText(ChooserText()); }

// A snapshot: clicks made after the call do not alter the returned values. Where Value() is
// compared, only 1 counts as on and any other value reads as off.
BotSwitches BotPanel::Switches() {
  return {.ForbiddenWordSanction = ForbiddenWordSanction.Value() == 1,
          .ForbiddenPartialMatch = ForbiddenMatch.Value(1),
          .LinkSanctionEnabled = LinkSanctionEnabled.Value() == 1,
          .AutoSanctionEnabled = AutoSanctionEnabled.Value() == 1,
          .SanctionByKick = SanctionKind.Value(1),
          .ClearTextAfterKick = ClearTextAfterKick.Value() == 1,
          .DelegateMayRedDot = DelegateMayRedDot.Value() == 1,
          .DelegateMayKick = DelegateMayKick.Value() == 1,
          .WelcomeEnabled = WelcomeEnabled.Value() == 1,
          .OthersAutoReplyEnabled = OthersAutoReplyEnabled.Value() == 1,
          .OwnAutoReplyEnabled = OwnAutoReplyEnabled.Value() == 1,
          .Announcements1Enabled = Announcements1Enabled.Value() == 1};
}

// The lists go in by position and all have the same type, so the compiler would not notice two of
// them swapped: keep the order of BotListsView's fields.
BotListsView BotPanel::Lists() {
  return {Rows(AutoKickNicks), Rows(AutoDotNicks), Rows(FriendNicks), Rows(ForbiddenWords)};
}

std::wstring BotPanel::ReadOwnNick() { return room().OwnNick; }

std::wstring BotPanel::ReadDelegateNick() { return DelegateNick.Text(); }

void BotPanel::AppendJoinedNick(const std::wstring& nick) { JoinedNicks.AddItem(nick); }

// Row 0 is taken as the oldest, which relies on AppendJoinedNick's additions going to the end of
// the list.
void BotPanel::DropOldestJoinedNick() {
  if (JoinedNicks.Count() > 0) JoinedNicks.RemoveItem(0);
}

// Each colour is set just before the text it is meant for. The user's own message takes the colour
// chosen in the composer row, another's a fixed one.
void BotPanel::MirrorToRoomLog(const std::wstring& sender, const std::wstring& message, bool own) {
  if (!RoomLog.hwnd()) return;
  // Five writes redrawn once: a rich-text box that repaints after each write takes tens of milliseconds under Wine.
  tovimo::ui::Control::Filling filling(RoomLog);
  // The break leads the line instead of closing it, so no empty paragraph trails the newest
  // message.
  RoomLog.SetSelText(L"\r\n");
  RoomLog.SetSelColor(own ? kOwnSenderColour : kOtherSenderColour);
  RoomLog.SetSelText(ShownInRoomLog(sender) + kSenderSeparator);
  RoomLog.SetSelColor(own ? QuickSendColour.Shown() : kOtherMessageColour);
  RoomLog.SetSelText(ShownInRoomLog(message));
  // Trimming comes last, so the line just written counts towards the kept length.
  RoomLog.DropOldestParagraphs(kRoomLogKeptLength);
}

// This and the next three Qur'an calls do nothing when the context has no reader. Only that
// pointer is tested: context_ itself must be set before any of them runs.
void BotPanel::ShowAllSurasWhenVersesShown() {
  if (context_->quran) context_->quran->ShowAllSurasWhenVersesShown();
}

void BotPanel::SendSuraVerse(const std::wstring& name, const std::wstring& number) {
  if (context_->quran) context_->quran->SendSuraVerse(name, number);
}

void BotPanel::SendVerseAt(int offset) {
  if (context_->quran) context_->quran->SendVerseAt(offset);
}

// A search that finds nothing posts nothing.
void BotPanel::SearchAndSendVerse(const std::wstring& word) {
  if (context_->quran) context_->quran->SearchAndSendVerse(word);
}

// Here and in the three methods below, the context may leave the operation unset; the request is
// then dropped silently.
void BotPanel::LookupBibleReference(const std::wstring& message) {
  if (context_->LookupBibleReference) context_->LookupBibleReference(message);
}

void BotPanel::SearchAndSendHadith(const std::wstring& word) {
  if (context_->SearchHadith) context_->SearchHadith(word);
}

void BotPanel::SendBibleVerseAt(int offset) {
  if (context_->SendBibleVerse) context_->SendBibleVerse(offset);
}

void BotPanel::SearchAndSendBibleVerse(const std::wstring& word) {
  if (context_->StartBibleSearch) context_->StartBibleSearch(word);
}

}  // namespace bot
