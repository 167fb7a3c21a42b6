/*
 * Gives tests a way into a bot panel through references bound when the object is built, so reads
 * and changes reach the panel's live controls. The nested editors are wrapped in controls objects
 * of their own, built from the same panel, and some of those editors are also given directly for
 * running their operations. The panel must outlive this object and whatever is reached through it.
 */
#pragma once
// The bot panel's controls as the tests reach them; the panel keeps them from every other part.
#include <array>

#include "bot/BotPanel.h"
#include "support/controls/GreetingEditorControls.h"
#include "support/controls/ReplyPairEditorControls.h"
#include "support/controls/SavedTextEditorControls.h"

namespace support {

class BotPanelControls {
 public:
  // The entries follow the order of the member declarations, which is the order C++ initializes
  // them in whatever is written here. Each reads from the panel and not from another member, so
  // none depends on one bound before it.
  explicit BotPanelControls(bot::BotPanel& p)
      : RoomBotTimer(p.RoomBotTimer), RoomHistoryWatch(p.RoomHistoryWatch),
        ForbiddenWordSanction(p.ForbiddenWordSanction), ClearTextAfterKick(p.ClearTextAfterKick),
        AutoSanctionEnabled(p.AutoSanctionEnabled), LinkSanctionEnabled(p.LinkSanctionEnabled),
        SanctionKind(p.SanctionKind), ForbiddenMatch(p.ForbiddenMatch), CannedTextPages(p.CannedTextPages), greetings(p.greetings),
        savedTexts(p.savedTexts), OthersReplies(p.OthersReplies), OwnReplies(p.OwnReplies),
        WelcomeEnabled(p.WelcomeEnabled), WelcomeTemplate(p.WelcomeTemplate),
        OwnAutoReplyEnabled(p.OwnAutoReplyEnabled), OthersAutoReplyEnabled(p.OthersAutoReplyEnabled),
        ReplyFontSize(p.ReplyFontSize), ReplyGradient(p.ReplyGradient), OthersReplyColour(p.OthersReplyColour),
        OthersReplyNickColour(p.OthersReplyNickColour), Announcements1Enabled(p.Announcements1Enabled),
        Announcements1Slider(p.Announcements1Slider), Announcements1Interval(p.Announcements1Interval),
        SavedTextBox(p.SavedTextBox), SalaamButton(p.SalaamButton), SalaamReplyButton(p.SalaamReplyButton),
        FarewellButton(p.FarewellButton), SendClearTextButton(p.SendClearTextButton), AutoKickNicks(p.AutoKickNicks),
        AutoDotNicks(p.AutoDotNicks), FriendNicks(p.FriendNicks), ForbiddenWords(p.ForbiddenWords),
        JoinedNicks(p.JoinedNicks), AutoKickNickBox(p.AutoKickNickBox), FriendNickBox(p.FriendNickBox),
        ForbiddenWordBox(p.ForbiddenWordBox), BotListButtons(p.BotListButtons),
        ForbiddenWordsViewButton(p.ForbiddenWordsViewButton), DelegateNick(p.DelegateNick),
        DelegateMayRedDot(p.DelegateMayRedDot), DelegateMayKick(p.DelegateMayKick), RoomLog(p.RoomLog),
        BotButtons(p.BotButtons), composer(p.composer), QuickSendColour(p.QuickSendColour), greetingEditor(p.greetings),
        savedTextEditor(p.savedTexts), ownReplyEditor(p.OwnReplies) {}

  tovimo::ui::Timer &RoomBotTimer, &RoomHistoryWatch;
  tovimo::ui::CheckBox &ForbiddenWordSanction, &ClearTextAfterKick, &AutoSanctionEnabled, &LinkSanctionEnabled;
  tovimo::ui::OptionGroup& SanctionKind;
  tovimo::ui::OptionGroup& ForbiddenMatch;  // 0 whole words, 1 partial
  tovimo::ui::Tab& CannedTextPages;
  // Held by value, unlike the plain controls: this is a small object of references built from the
  // panel's editor, so the editor itself is still not copied.
  GreetingEditorControls greetings;
  SavedTextEditorControls savedTexts;
  // Both are made by the same class from two separate editors of the panel, so a change through
  // one does not go to the other's editor.
  ReplyPairEditorControls OthersReplies, OwnReplies;
  tovimo::ui::CheckBox& WelcomeEnabled;
  tovimo::ui::RichTextBox& WelcomeTemplate;
  tovimo::ui::CheckBox &OwnAutoReplyEnabled, &OthersAutoReplyEnabled;
  tovimo::ui::TextBox& ReplyFontSize;
  tovimo::ui::CheckBox& ReplyGradient;
  tovimo::ui::ColorSwatch &OthersReplyColour, &OthersReplyNickColour;
  tovimo::ui::CheckBox& Announcements1Enabled;
  tovimo::ui::Slider& Announcements1Slider;
  tovimo::ui::TextBox& Announcements1Interval;
  tovimo::ui::RichTextBox& SavedTextBox;
  tovimo::ui::Button &SalaamButton, &SalaamReplyButton, &FarewellButton, &SendClearTextButton;
  tovimo::ui::ListBox &AutoKickNicks, &AutoDotNicks, &FriendNicks, &ForbiddenWords, &JoinedNicks;
  tovimo::ui::TextBox &AutoKickNickBox, &FriendNickBox, &ForbiddenWordBox;
  // A reference to the whole control array, so tests pick a button by index as the panel's code
  // can.
  tovimo::ui::ControlArray<tovimo::ui::Button>& BotListButtons;
  tovimo::ui::Button& ForbiddenWordsViewButton;
  tovimo::ui::TextBox& DelegateNick;
  tovimo::ui::CheckBox &DelegateMayRedDot, &DelegateMayKick;
  tovimo::ui::RichTextBox& RoomLog;
  // The length must match the panel's array exactly or the binding does not compile; valid indexes
  // are 0 to 43.
  std::array<tovimo::ui::Button, 44>& BotButtons;
  // This is the composer itself and not its controls; a test wraps it in FreeComposerControls to
  // reach the quick send box and button.
  posting::FreeComposer& composer;
  tovimo::ui::ColorSwatch& QuickSendColour;
  // The editors whose operations the tests run directly.
  bot::GreetingEditor& greetingEditor;
  // The same editor that savedTexts wraps: an operation run here shows in the controls reached
  // there.
  bot::SavedTextEditor& savedTextEditor;
  // The editor behind OwnReplies; the one behind OthersReplies is reached through its controls
  // alone.
  bot::ReplyPairEditor& ownReplyEditor;
};

}  // namespace support
