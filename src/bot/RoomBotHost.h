#pragma once
// What the room bot's tick uses of the main window, the chat client and the other features. Each call is one
// step: a step that throws is skipped and the tick goes on with the next.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "bot/ClipboardState.h"
#include "bot/RemainingTimeNotice.h"
#include "bot/ReplyMatching.h"
#include "bridge/roomtext/HistoryText.h"

namespace bot {

struct BotSwitches {
  bool ForbiddenWordSanction = false;
  bool ForbiddenPartialMatch = false;
  bool LinkSanctionEnabled = false;
  bool AutoSanctionEnabled = false;
  bool SanctionByKick = false;
  bool ClearTextAfterKick = false;
  bool DelegateMayRedDot = false;
  bool DelegateMayKick = false;
  bool WelcomeEnabled = false;
  bool OthersAutoReplyEnabled = false;
  bool OwnAutoReplyEnabled = false;
  bool Announcements1Enabled = false;
};

// The debate countdown's fields while it runs.
struct RunningDebate {
  std::wstring debaterName, hours, minutes, seconds;
  std::wstring postInterval;  // seconds between the bot's posts, as the spin box shows it
};

struct BotListsView {
  std::vector<std::wstring> AutoKickNicks, AutoDotNicks, FriendNicks, ForbiddenWords;
};

class RoomBotHost {
 public:
  virtual ~RoomBotHost() = default;

  // The chat client. The history box of the room the chooser shows; null when it cannot be found.
  virtual bridge::HistoryText* RoomHistory() = 0;
  // The text of that room's input box, where only the user types; nothing when it cannot be found or read.
  virtual std::optional<std::wstring> ReadInputBox() = 0;
  // The clipboard as it stands, its owner told against the process of the input box read last: a box emptied while
  // the client set it was cut, not sent (ClipboardState.h). Neither read costs the client a message.
  virtual ClipboardState Clipboard() = 0;
  // The clipboard's text; nothing when it holds none or cannot be read at once.
  virtual std::optional<std::wstring> ClipboardText() = 0;
  // Counts the room's users; a changed count re-reads RoomNicks.
  virtual void CountRoomUsers() = 0;

  // The bot tab, read when a step needs it.
  virtual BotSwitches Switches() = 0;
  virtual BotListsView Lists() = 0;
  virtual std::wstring ReadOwnNick() = 0;
  virtual std::wstring ReadDelegateNick() = 0;
  // The joined nicks' list: a nick appended after the others; its oldest row removed, so that it keeps the
  // bot's newest joiners.
  virtual void AppendJoinedNick(const std::wstring& nick) = 0;
  virtual void DropOldestJoinedNick() = 0;
  // The room log: each message that says something, once, as the bot takes it up: its sender as the line shows
  // him, its body as the steps match it, and whether the user sent it.
  virtual void MirrorToRoomLog(const std::wstring& sender, const std::wstring& body, bool byUser) = 0;

  // Acting on a nick. SelectRoomNick selects the row of RoomNicks that names nick, compared as every nick is
  // (NickComparison.h), which makes it the TargetNick; false when no row or two rows do. KickNick and RedDotNick are
  // the moderation buttons 10 and 11.
  virtual bool SelectRoomNick(const std::wstring& nick) = 0;
  virtual void SetTargetNick(const std::wstring& nick) = 0;
  virtual void KickNick() = 0;
  virtual void RedDotNick() = 0;
  virtual void PostClearText() = 0;

  // The Qur'an reader.
  virtual void ShowAllSurasWhenVersesShown() = 0;
  // Selects the sura whose list row equals name and the verse number, and sends the verse when one is selected.
  virtual void SendSuraVerse(const std::wstring& name, const std::wstring& number) = 0;
  // Moves the verse selection by offset (0: stays) and sends the selected verse.
  virtual void SendVerseAt(int offset) = 0;
  virtual void SearchAndSendVerse(const std::wstring& word) = 0;

  // The hadith search and the Bible texts.
  // The Bible reference message names, looked up and sent when it names one.
  virtual void LookupBibleReference(const std::wstring& message) = 0;
  virtual void SearchAndSendHadith(const std::wstring& word) = 0;
  // +1 next, -1 previous, 0 the current Bible verse.
  virtual void SendBibleVerseAt(int offset) = 0;
  virtual void SearchAndSendBibleVerse(const std::wstring& word) = 0;

  // The canned texts. Each Post returns the plain text it posted, empty when it posted nothing.
  virtual bool WelcomeTemplateEmpty() = 0;
  virtual std::wstring PostWelcome(const std::wstring& nick) = 0;
  virtual const ReplyPairs& OthersReplyPairs() = 0;
  virtual const ReplyPairs& OwnReplyPairs() = 0;
  // Selects the pair's row in its lists and posts its reply in the reply style, "%u" standing for sender.
  virtual std::wstring PostOthersReply(size_t row, const std::wstring& sender) = 0;
  virtual std::wstring PostOwnReply(size_t row) = 0;
  virtual std::wstring Announcements1IntervalText() = 0;
  virtual int SavedTextCount() = 0;
  virtual int SelectedSavedText() = 0;
  // Selects the row, which shows its saved text in the editor, and posts the editor's text.
  virtual std::wstring PostSavedTextAt(int row) = 0;
  // Nothing while no debate is timed.
  virtual std::optional<RunningDebate> ReadRunningDebate() = 0;
  virtual std::wstring PostNotice(const ColouredText& notice) = 0;
  // A steadily rising count of seconds.
  virtual double NowSeconds() = 0;
};

}  // namespace bot
