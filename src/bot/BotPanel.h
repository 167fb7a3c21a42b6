#pragma once
// The bot's panel of the main window: the room bot's 400 ms loop and its switches, the bot lists, the users
// frame, the delegate, the room log and the moderation buttons.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bot/BotButtonIndex.h"
#include "bot/BotListStore.h"
#include "bot/BotTexts.h"
#include "bot/GreetingEditor.h"
#include "bot/ReplyPairEditor.h"
#include "bot/RoomBot.h"
#include "bot/SavedTextEditor.h"
#include "bridge/client/ClientCommandIds.h"
#include "bridge/client/RoomBoxes.h"
#include "bridge/client/RoomState.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "library/NavigationArrays.h"
#include "posting/composer/FreeComposer.h"
#include "quran/QuranOperations.h"
#include "ui/CheckBox.h"
#include "ui/DelayClock.h"
#include "ui/ColorSwatch.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ControlArray.h"
#include "ui/Form.h"
#include "ui/Frame.h"
#include "ui/Label.h"
#include "ui/ListBox.h"
#include "ui/OptionGroup.h"
#include "ui/RichTextBox.h"
#include "ui/SettingBinder.h"
#include "ui/Slider.h"
#include "ui/Tab.h"
#include "ui/TextBox.h"
#include "ui/Timer.h"

namespace support {
class BotPanelControls;
}

namespace bot {

// What the bot uses of the main window and the other features.
struct BotPanelContext {
  bridge::RoomState& room;
  std::function<std::wstring()> roomChooserText;  // the room lines are read from and posts go to
  db::Connection& connection;
  db::Recordset& recordset;
  quran::QuranOperations* quran = nullptr;  // the Qur'an reader the verse requests drive
  std::function<std::string()> clearTextRtf = {};  // the clear-text template's RTF
  // Operations of the hadith search and the Bible texts; a room command whose operation is not set does nothing.
  std::function<void(const std::wstring& message)> LookupBibleReference = {};
  std::function<void(const std::wstring& word)> SearchHadith = {};  // search, open the next result, start its posts
  std::function<void(int offset)> SendBibleVerse = {};  // +1 next, -1 previous, 0 the current verse
  std::function<void(const std::wstring& word)> StartBibleSearch = {};  // search, select the first hit, send it
  // The main window's hidden boxes the canned texts are composed in; without them nothing is composed.
  bridge::CompositionBuffers* buffers = nullptr;
  // The debate countdown and the second announcement rotation; when not set, the bot sees no debate and the
  // rotation's chooser is not filled.
  std::function<std::optional<RunningDebate>()> runningDebate = {};       // nothing while no debate is timed
  std::function<void(const std::vector<std::wstring>&)> fillAnnouncements2Categories = {};
  // Seconds on a steady clock; the tick count when not set.
  std::function<double()> nowSeconds = {};
  // The clock the moderation's waits are measured with.
  tovimo::ui::DelayClock* delayClock = &tovimo::ui::SteadyDelayClock();
};

class BotPanel : private RoomBotHost {
 public:
  BotPanel();
  ~BotPanel();
  BotPanel(const BotPanel&) = delete;
  BotPanel& operator=(const BotPanel&) = delete;
  bool Create(HWND parent, const tovimo::ui::Rect& bounds);
  tovimo::ui::Form& form() { return form_; }
  // Hands the forbidden words' view button (PageAndViewButton 10) to the navigation arrays.
  void JoinNavigation(library::NavigationArrays& arrays) {
    arrays.AdoptPageAndViewButton(10, ForbiddenWordsViewButton);
  }

  // Names the controls that hold the bot's main settings.
  void BindSettings(tovimo::ui::SettingBinder& binder);
  // Gives the bot what it works on; the loop ticks only once it is connected.
  void Connect(BotPanelContext context);
  // RoomBotTimer and RoomHistoryWatch run while RoomAttached is on; called whenever RoomAttached may have changed.
  void FollowRoomAttached();
  void StopRoomBot();

  void RoomBotTick() { bot_.RoomBotTick(); }
  RoomBot& bot() { return bot_; }
  // The joiner being acted on was kicked: he is neither welcomed nor sanctioned again.
  void ForgetJoinedNick() { bot_.ForgetJoinedNick(); }

  // Bot lists.
  void ReloadBotLists();
  void EditBotList(int index);
  void PickBotListEntry(int index);
  void FindAutoDotNick();
  // Users frame and moderation buttons. The click of BotButtons: the operation of a BotButtonIndex, or the
  // emoticon an index inserts; an index of neither runs nothing.
  void BotButtonClick(int index);
  void KickNick() override;
  void RedDotNick() override;
  void FindRoomNick();
  void RefreshRoomNicks();
  void ToggleRoomView();

  // The canned texts: the start-up loaders, the reading panel's category and clear-text commands 0, 1, 12 and 18
  // (CannedTextCommand), and the quick texts.
  void ReloadReplyPairs();
  void ReloadGreetings() { greetings.ReloadGreetings(); }
  // The start-up's saved-text categories, the first one chosen. When the database opens only after the start-up,
  // they run again and keep what the person typed meanwhile: a name in the chooser stays, and no category is
  // chosen over that name or over a text in the box, which a choice empties.
  void ReloadSavedCategories();
  void ChooseFirstSavedCategory();
  // The start-up's right alignment of the saved text's box, and its default of an empty reply font size.
  void AlignSavedTextRight();
  void FillDefaults();
  void CannedTextCommand(int index);
  void SendClearText();
  void SendSavedText();
  void SendSalaam();
  void SendSalaamReply();
  void SendFarewell();
  // The debate frame's "post now": the remaining time in its colour runs.
  void PostRemainingTime(const std::wstring& debaterName, const std::wstring& hours, const std::wstring& minutes,
                         const std::wstring& seconds) {
    PostNotice(ComposeRemainingTime(debaterName, hours, minutes, seconds));
  }

  // The forbidden words' view button: shows the pale words in black, and pales them again.
  void ToggleForbiddenWordsView();
  // The colour of the free composer's text and of the user's own lines in the room log.
  void ChooseQuickSendColour();

  // The room log keeps the newest lines, about a thousand chat lines: a busy room would otherwise fill the
  // program's memory with its whole history (a rich-edit box costs far more than the characters it shows).
  static constexpr int kRoomLogKeptLength = 64000;

 private:
  friend class ::support::BotPanelControls;

  tovimo::ui::Timer RoomBotTimer;
  // Between the bot's ticks, notes where the room's history ends (RoomBot::NoteRoomLength).
  tovimo::ui::Timer RoomHistoryWatch;
  tovimo::ui::CheckBox ForbiddenWordSanction, AutoSanctionEnabled, ClearTextAfterKick, LinkSanctionEnabled;
  // Option5 (index 0, whole words) and Option6 (index 1, anywhere).
  tovimo::ui::OptionGroup ForbiddenMatch;
  // 0 red dot, 1 kick.
  tovimo::ui::OptionGroup SanctionKind;
  // The canned texts' pages: welcome, announcements, replies to others, replies to own phrases.
  tovimo::ui::Tab CannedTextPages;
  GreetingEditor greetings;
  SavedTextEditor savedTexts;
  ReplyPairEditor OthersReplies{ReplyTable::Others}, OwnReplies{ReplyTable::Own};
  tovimo::ui::CheckBox& WelcomeEnabled = greetings.WelcomeEnabled;
  tovimo::ui::RichTextBox& WelcomeTemplate = greetings.WelcomeTemplate;
  tovimo::ui::CheckBox OwnAutoReplyEnabled, OthersAutoReplyEnabled;
  tovimo::ui::TextBox ReplyFontSize;
  tovimo::ui::CheckBox ReplyBold, ReplyItalic, ReplyUnderline;
  tovimo::ui::CheckBox ReplyGradient;  // not stored: off at every start
  tovimo::ui::ColorSwatch OwnReplyColour, OthersReplyColour, OthersReplyNickColour;
  tovimo::ui::CheckBox& Announcements1Enabled = savedTexts.Announcements1Enabled;
  tovimo::ui::Slider& Announcements1Slider = savedTexts.Announcements1Slider;
  tovimo::ui::TextBox& Announcements1Interval = savedTexts.Announcements1Interval;
  tovimo::ui::CheckBox& SavedTextItalic = savedTexts.SavedTextItalic;
  tovimo::ui::RichTextBox& SavedTextBox = savedTexts.SavedTextBox;
  // Hidden boxes of the whispered welcome's nick, the posted reply and the quick texts.
  tovimo::ui::RichTextBox WelcomeNickBuffer, ReplyBuffer, QuickTextBuffer;
  // The quick texts and the clear-text send button (CannedTextCommand 18).
  tovimo::ui::Button SalaamButton, SalaamReplyButton, FarewellButton, SendClearTextButton;

  // The lists, by PickBotListEntry's index: 0 auto-kick, 1 auto-dot, 2 friends, 3 forbidden words, 4 joined.
  tovimo::ui::ListBox AutoKickNicks, AutoDotNicks, FriendNicks, ForbiddenWords, JoinedNicks;
  tovimo::ui::TextBox AutoDotNickBox, AutoKickNickBox, FriendNickBox, ForbiddenWordBox;
  tovimo::ui::ControlArray<tovimo::ui::Button> BotListButtons;
  // Page and view button 10, in the forbidden words' frame: shows the pale words in black, and pales them again.
  tovimo::ui::Button ForbiddenWordsViewButton;
  tovimo::ui::TextBox NickSearchBox, DelegateNick;
  tovimo::ui::Label RoomUserCount;
  tovimo::ui::CheckBox DelegateMayRedDot, DelegateMayKick;
  tovimo::ui::RichTextBox RoomLog;
  // By BotButtonIndex: the users frame's commands, the room view's switch; the composer's emoticons.
  std::array<tovimo::ui::Button, 44> BotButtons;
  // The free composer, and the colour of its text and of the user's own lines in the room log.
  posting::FreeComposer composer;
  tovimo::ui::ColorSwatch QuickSendColour;

  struct ListSlot {
    BotList table;
    tovimo::ui::ListBox* list;
    tovimo::ui::TextBox* box;
    std::vector<BotListRow> rows;
  };

  void CreateListFrames(HWND p);
  void CreateUsersAndDelegate(HWND p);
  void CreateComposerRow(HWND p, int top);
  void CreateCannedTextPages(HWND p, const tovimo::ui::Rect& bounds);
  void CreateQuickButtons(HWND p);
  bool Post(const std::string& rtf);
  void StyleReply(tovimo::ui::RichTextBox& box, std::int32_t colour);
  void Wire();
  ListSlot& SlotOf(BotList table);
  bridge::RoomState& room() { return context_->room; }
  std::wstring ChooserText() const;
  int SearchTargetNick();
  bool SendNickCommand(bridge::ClientCommand id);

  // RoomBotHost
  bridge::HistoryText* RoomHistory() override;
  std::optional<std::wstring> ReadInputBox() override;
  ClipboardState Clipboard() override;
  std::optional<std::wstring> ClipboardText() override;
  void CountRoomUsers() override;
  BotSwitches Switches() override;
  BotListsView Lists() override;
  std::wstring ReadOwnNick() override;
  std::wstring ReadDelegateNick() override;
  void AppendJoinedNick(const std::wstring& nick) override;
  void DropOldestJoinedNick() override;
  void MirrorToRoomLog(const std::wstring& sender, const std::wstring& message, bool own) override;
  bool SelectRoomNick(const std::wstring& nick) override;
  void SetTargetNick(const std::wstring& nick) override;
  void PostClearText() override;
  void ShowAllSurasWhenVersesShown() override;
  void SendSuraVerse(const std::wstring& name, const std::wstring& number) override;
  void SendVerseAt(int offset) override;
  void SearchAndSendVerse(const std::wstring& word) override;
  void LookupBibleReference(const std::wstring& message) override;
  void SearchAndSendHadith(const std::wstring& word) override;
  void SendBibleVerseAt(int offset) override;
  void SearchAndSendBibleVerse(const std::wstring& word) override;
  bool WelcomeTemplateEmpty() override;
  std::wstring PostWelcome(const std::wstring& nick) override;
  const ReplyPairs& OthersReplyPairs() override { return OthersReplies.Pairs(); }
  const ReplyPairs& OwnReplyPairs() override { return OwnReplies.Pairs(); }
  std::wstring PostOthersReply(size_t row, const std::wstring& sender) override;
  std::wstring PostOwnReply(size_t row) override;
  std::wstring Announcements1IntervalText() override { return Announcements1Interval.Text(); }
  int SavedTextCount() override { return savedTexts.SavedTextList.Count(); }
  int SelectedSavedText() override { return savedTexts.SavedTextList.SelectedIndex(); }
  std::wstring PostSavedTextAt(int row) override;
  std::optional<RunningDebate> ReadRunningDebate() override;
  std::wstring PostNotice(const ColouredText& notice) override;
  double NowSeconds() override;

  // The room view's two layouts (ToggleRoomView): the room log beside the sanctions, or in place of the lists.
  static const tovimo::ui::Rect kRoomLogBounds, kLargeRoomLogBounds;

  std::unique_ptr<BotPanelContext> context_;
  bridge::RoomBoxes roomBoxes_;  // the chosen room's boxes, as the bot reads them
  RoomBot bot_{*this};
  std::vector<ListSlot> slots_;
  bool findingAutoDot_ = false;
  tovimo::ui::Form form_;
  tovimo::ui::Frame sanctionsFrame_, usersFrame_, delegateFrame_, othersStyleFrame_;
  std::array<tovimo::ui::Frame, 4> listFrames_;
  std::array<tovimo::ui::Label, std::size(kDelegateFrameTexts)> delegateTexts_;
  std::array<HBITMAP, 3> pictures_{};  // of BotButtons 41 to 43
};

}  // namespace bot
