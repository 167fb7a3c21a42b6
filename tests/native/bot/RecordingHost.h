#pragma once
// A room bot host that records what the bot asks of the main window, the client and the other features.
#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "bot/NickComparison.h"
#include "bot/RoomBotHost.h"
#include "bot/TemplateFill.h"
#include "bridge/roomtext/ClientLineForms.h"
#include "support/AppendedHistory.h"

namespace bot {

// Records what the bot asks of the main window, the client and the other features.
class RecordingHost : public RoomBotHost {
 public:
  support::AppendedHistory history;
  BotSwitches switches;
  BotListsView lists;
  std::wstring own = L"Me", delegate = L"Deputy";
  std::vector<std::wstring> roomNicks{L"Me", L"Deputy", L"user7", L"Stranger", L"KickedNick"};
  std::vector<std::wstring> calls;

  // A message of the room, or a whisper block under header.
  void Say(const std::wstring& message) { history.Append(message); }
  void Whisper(const std::wstring& header, const std::wstring& message) {
    history.Append(header + L"\r" + bridge::kWhisperBegin + L"\r" + message + L"\r" + bridge::kWhisperEnd);
  }

  bool roomFound = true;  // false: the room or its history box cannot be found
  bridge::HistoryText* RoomHistory() override { return roomFound ? &history : nullptr; }
  // The room's input box, where the user types: Type puts a line there, Enter sends it as the client does (the
  // history shows it, the box is emptied).
  std::wstring inputBox;
  void Type(const std::wstring& text) { inputBox = text; }
  void Enter() {
    Say(own + L": " + inputBox);
    inputBox.clear();
  }
  int inputBoxReads = 0;
  std::optional<std::wstring> ReadInputBox() override {
    ++inputBoxReads;
    if (!roomFound) return std::nullopt;
    return inputBox;
  }
  // The clipboard: who set it last and what it holds. The user's cut (Ctrl+X) and copy (Ctrl+C) in the box are the
  // client's; another program (a clipboard manager) sets it with a text of its own.
  ClipboardState clipboard{1, false};
  std::optional<std::wstring> clipboardText;
  void Cut() {
    Copy();
    inputBox.clear();
  }
  void Copy() {
    clipboard = {clipboard.sequence + 1, true};
    clipboardText = inputBox;
  }
  void OtherProgramCopies(const std::wstring& text) {
    clipboard = {clipboard.sequence + 1, false};
    clipboardText = text;
  }
  ClipboardState Clipboard() override { return clipboard; }
  std::optional<std::wstring> ClipboardText() override { return clipboardText; }
  void CountRoomUsers() override {}
  BotSwitches Switches() override { return switches; }
  BotListsView Lists() override { return lists; }
  std::wstring ReadOwnNick() override { return own; }
  std::wstring ReadDelegateNick() override { return delegate; }
  void AppendJoinedNick(const std::wstring& nick) override { calls.push_back(L"joined " + nick); }
  void DropOldestJoinedNick() override { calls.push_back(L"drop oldest joined"); }
  // The room log's lines, "sender: body", the user's marked "(own) ".
  std::vector<std::wstring> roomLog;
  void MirrorToRoomLog(const std::wstring& sender, const std::wstring& body, bool byUser) override {
    roomLog.push_back((byUser ? L"(own) " : L"") + sender + L": " + body);
  }
  bool SelectRoomNick(const std::wstring& nick) override {
    const int row = FindNickRow(roomNicks, nick);
    if (row < 0) return false;
    calls.push_back(L"select " + roomNicks[row]);
    return true;
  }
  void SetTargetNick(const std::wstring& nick) override { calls.push_back(L"target " + nick); }
  void KickNick() override { calls.push_back(L"kick"); }
  void RedDotNick() override { calls.push_back(L"dot"); }
  std::wstring clearText;  // posted as the clear text when set
  void PostClearText() override {
    calls.push_back(L"clear text");
    if (!clearText.empty()) Post(clearText);
  }
  void ShowAllSurasWhenVersesShown() override {}
  double verseSeconds = 0;  // how long sending a verse holds the window's thread
  void SendSuraVerse(const std::wstring& name, const std::wstring& number) override {
    if (name == L"البقرة") calls.push_back(L"verse " + name + number);
    now += verseSeconds;
  }
  void SendVerseAt(int offset) override { calls.push_back(L"verse at " + std::to_wstring(offset)); }
  void SearchAndSendVerse(const std::wstring& word) override { calls.push_back(L"search " + word); }
  void LookupBibleReference(const std::wstring&) override {}
  void SearchAndSendHadith(const std::wstring& word) override { calls.push_back(L"hadith " + word); }
  void SendBibleVerseAt(int offset) override { calls.push_back(L"bible at " + std::to_wstring(offset)); }
  void SearchAndSendBibleVerse(const std::wstring& word) override { calls.push_back(L"bible " + word); }

  // Canned texts: every post is recorded with its plain text.
  std::wstring welcomeTemplate = L"welcome %u";
  ReplyPairs othersPairs, ownPairs;
  std::wstring interval = L"60";
  std::vector<std::wstring> savedTexts;
  int selectedSavedText = -1;
  std::optional<RunningDebate> debate;
  double now = 0;

  bool WelcomeTemplateEmpty() override { return welcomeTemplate.empty(); }
  std::wstring PostWelcome(const std::wstring& nick) override {
    return Post(ReplaceNickPlaceholder(welcomeTemplate, nick));
  }
  const ReplyPairs& OthersReplyPairs() override { return othersPairs; }
  const ReplyPairs& OwnReplyPairs() override { return ownPairs; }
  std::wstring PostOthersReply(size_t row, const std::wstring& sender) override {
    return Post(ReplaceNickPlaceholder(othersPairs.answers.at(row), sender));
  }
  std::wstring PostOwnReply(size_t row) override { return Post(ownPairs.answers.at(row)); }
  std::wstring Announcements1IntervalText() override { return interval; }
  int SavedTextCount() override { return static_cast<int>(savedTexts.size()); }
  int SelectedSavedText() override { return selectedSavedText; }
  std::wstring PostSavedTextAt(int row) override {
    selectedSavedText = row;
    return savedTexts.at(row).empty() ? std::wstring() : Post(savedTexts.at(row));
  }
  std::optional<RunningDebate> ReadRunningDebate() override { return debate; }
  std::wstring PostNotice(const ColouredText& notice) override { return Post(notice.text); }
  double NowSeconds() override { return now; }

  bool echo = false;  // a post comes back as the room's newest message, sent by echoNick
  std::wstring echoNick = L"Me";
  bool putsDraftBack = true;  // a post cuts the user's draft from the input box and puts it back
  // Every post as the client was handed it, once it is in the room, with the input box as the post found it and
  // left it; the main window hands it to the bot.
  std::function<void(const std::wstring& text, const std::wstring& draftBefore,
                     const std::optional<std::wstring>& boxAfter)>
      onPosted;
  // The main window's wiring: each post is handed to bot.
  template <class Bot>
  void HandPostsTo(Bot& bot) {
    onPosted = [&bot](const std::wstring& text, const std::wstring& before, const std::optional<std::wstring>& after) {
      bot.RememberPost(text, before, after);
    };
  }

  std::wstring Post(const std::wstring& text) {
    calls.push_back(L"post " + text);
    const std::wstring draft = std::exchange(inputBox, std::wstring());
    if (echo) Say(echoNick + L": " + text);
    if (putsDraftBack) inputBox = draft;
    if (onPosted) onPosted(text, draft, ReadInputBox());
    return text;
  }
};


}  // namespace bot
