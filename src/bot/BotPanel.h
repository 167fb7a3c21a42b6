#pragma once
// The bot's panel of the main window: the room bot's 400 ms loop and its switches, the bot lists, the users
// frame, the delegate, the room log and the moderation buttons.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/BotListStore.h"
#include "bot/BotTexts.h"
#include "bot/RoomBot.h"
#include "bridge/client/RoomState.h"
#include "bridge/composer/FreeComposer.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/CheckBox.h"
#include "ui/ColorSwatch.h"
#include "ui/Button.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionGroup.h"
#include "ui/RichTextBox.h"
#include "ui/Slider.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace quran {
class QuranPanel;
}

namespace bot {

// What the bot uses of the main window and the other features.
struct BotPanelContext {
  bridge::RoomState& room;
  std::function<std::wstring()> roomChooserText;  // the room lines are read from and posts go to
  db::Connection& connection;
  db::Recordset& sharedRecordset;
  quran::QuranPanel* quran = nullptr;
  std::function<std::string()> clearTextRtf;  // the clear-text template's RTF
  // Operations of the hadith search and the Bible texts; until those land they are empty and do nothing.
  std::function<void()> LookupBibleReference;
  std::function<void(const std::wstring& word)> SearchHadith;  // search, open the next result, start its posts
  std::function<void(int offset)> SendBibleVerse;  // +1 next, -1 previous, 0 the current verse
  std::function<void(const std::wstring& word)> StartBibleSearch;  // search, select the first hit, send it
  std::function<void()> UpdatePrayerTimes;  // xpButton14 16 "حساب" in the prayer tab
};

class BotPanel : private RoomBotHost {
 public:
  BotPanel();
  ~BotPanel();
  BotPanel(const BotPanel&) = delete;
  BotPanel& operator=(const BotPanel&) = delete;
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }

  // Gives the bot what it works on; the loop ticks only once it is connected.
  void Connect(BotPanelContext context);
  // Timer1 runs while RoomAttached is on; called whenever RoomAttached may have changed.
  void FollowRoomAttached();
  void StopRoomBot();

  void RoomBotTick() { bot_.RoomBotTick(); }
  RoomBot& bot() { return bot_; }
  LineState& lineState() { return bot_.lineState(); }

  // Bot lists.
  void admin();
  void EditBotList(int index);
  void PickBotListEntry(int index);
  void FindAutoDotNick();
  // Users frame and moderation buttons.
  void xpButton14Click(int index);
  void KickNick() override;
  void RedDotNick() override;
  void FindRoomNick();
  void RefreshRoomNicks();

  tovimo::ui::Timer Timer1;
  tovimo::ui::CheckBox ForbiddenWordSanction, AutoSanctionEnabled, ClearTextAfterKick, LinkSanctionEnabled;
  // Option5 (index 0, whole words) and Option6 (index 1, anywhere).
  tovimo::ui::OptionGroup ForbiddenMatch;
  // Option2(0) red dot, Option2(1) kick.
  tovimo::ui::OptionGroup Option2;
  tovimo::ui::CheckBox WelcomeEnabled, OwnAutoReplyEnabled, OthersAutoReplyEnabled;
  tovimo::ui::RichTextBox WelcomeTemplate;
  tovimo::ui::TextBox ReplyFontSize;
  tovimo::ui::CheckBox ReplyBold, ReplyItalic, ReplyUnderline;
  tovimo::ui::ColorSwatch OwnReplyColour, OthersReplyColour, OthersReplyNickColour;
  tovimo::ui::CheckBox Announcements1Enabled;
  tovimo::ui::Slider Announcements1Slider;
  tovimo::ui::TextBox Announcements1Interval;
  tovimo::ui::CheckBox SavedTextItalic;

  // The lists, by PickBotListEntry's index: 0 auto-kick, 1 auto-dot, 2 friends, 3 forbidden words, 4 joined.
  tovimo::ui::ListBox AutoKickNicks, AutoDotNicks, FriendNicks, ForbiddenWords, JoinedNicks;
  tovimo::ui::TextBox AutoDotNickBox, AutoKickNickBox, FriendNickBox, ForbiddenWordBox;
  tovimo::ui::ControlArray<tovimo::ui::Button> Command60;
  tovimo::ui::TextBox NickSearchBox, DelegateNick;
  tovimo::ui::Label RoomUserCount;
  tovimo::ui::CheckBox DelegateMayRedDot, DelegateMayKick;
  tovimo::ui::RichTextBox RoomLog;
  // 10, 11, 19 to 23 and 41 to 43 stand in the users frame; 1, 3 to 9, 12 to 14 and 25 to 27 are the
  // composer's emoticons.
  std::array<tovimo::ui::Button, 44> xpButton14;
  // The free composer, and the colour of its text and of the user's own lines in the room log.
  bridge::FreeComposer composer;
  tovimo::ui::ColorSwatch QuickSendColour;
  void ChooseQuickSendColour();

 private:
  struct ListSlot {
    BotList table;
    tovimo::ui::ListBox* list;
    tovimo::ui::TextBox* box;
    std::vector<BotListRow> rows;
  };

  void CreateListFrames(HWND p);
  void CreateUsersAndDelegate(HWND p);
  void CreateComposerRow(HWND p, int top);
  void Wire();
  void MirrorLine(const std::wstring& sender, const std::wstring& message);
  ListSlot& SlotOf(BotList table);
  bridge::RoomState& room() { return context_->room; }
  std::wstring ChooserText() const;
  bool SearchTargetNick();

  // RoomBotHost
  std::wstring CaptureLastRoomLine() override;
  std::wstring CaptureWhisperMessageLine() override;
  std::wstring CaptureWhisperHeaderLine() override;
  void CountRoomUsers() override;
  BotSwitches Switches() override;
  BotListsView Lists() override;
  std::wstring ReadOwnNick() override;
  std::wstring ReadDelegateNick() override;
  void AppendJoinedNick(const std::wstring& nick) override;
  bool SelectRoomNick(const std::wstring& nick) override;
  void SetTargetNick(const std::wstring& nick) override;
  void PostClearText() override;
  void ShowAllSurasWhenVersesShown() override;
  void SendSuraVerse(const std::wstring& name, const std::wstring& number) override;
  void SendVerseAt(int offset) override;
  void SearchAndSendVerse(const std::wstring& word) override;
  void LookupBibleReference() override;
  void SearchAndSendHadith(const std::wstring& word) override;
  void SendBibleVerseAt(int offset) override;
  void SearchAndSendBibleVerse(const std::wstring& word) override;

  std::unique_ptr<BotPanelContext> context_;
  RoomBot bot_{*this};
  std::vector<ListSlot> slots_;
  bool findingAutoDot_ = false;
  tovimo::ui::Form form_;
  tovimo::ui::Frame sanctionsFrame_, repliesFrame_, announcementsFrame_, usersFrame_, delegateFrame_;
  std::array<tovimo::ui::Frame, 4> listFrames_;
  std::array<tovimo::ui::Label, std::size(kDelegateFrameTexts)> delegateTexts_;
  tovimo::ui::Label fontSizeLabel_, coloursLabel_, intervalLabel_;
  std::array<HBITMAP, 3> pictures_{};  // of xpButton14 41 to 43
};

}  // namespace bot
