#pragma once
// The generated hostile room played against the real main window: the room prepared through the bot tab as
// the person does it, then the seeded stream fed into the stand-in's room tick by tick: most events in a bot
// tick of their own, a scene's several within one, the bot noting the history's length between two of them
// where the scene says so (a message of several paragraphs is one event, appended whole); each tick followed by
// a second for the program's own posts read back. The user's own lines are typed into the client's input box, a
// note of the bot's seeing them there, and sent with Enter, as the person does in the client. What the program
// posted and commanded is judged tick by tick (HostileVerdict.h).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "HostileRoom.h"
#include "HostileVerdict.h"
#include "RoadFixture.h"
#include "support/TickedClock.h"

namespace roads {

struct StreamFigures : Verdicts {
  int events = 0;
  // The bot's ticks: each stands the window still while it runs.
  int ticks = 0, ticksOverPeriod = 0;  // ... longer than the bot's 400 ms period
  double seconds = 0, slowestTickMs = 0, meanTickMs = 0, tickMsAt99 = 0;
  // The ticks longer than the period, by the kind of event they read (a scene's name for a scene's several);
  // the slowest tick's.
  std::map<std::string, int> ticksOverPeriodByKind;
  std::string slowestTickKind;
  std::size_t privateBytesAtQuarter = 0, privateBytesAtEnd = 0;
  int windowsAtQuarter = 0, windowsAtEnd = 0;  // this process's windows, children included
  std::size_t roomLogLength = 0;               // characters in the room log at the end
  int placesLost = 0;  // how often the bot's reading of the room lost its place in the history
};

// A digest of the tables the user's editors write (the bot lists, reply pairs, greetings, saved texts).
std::string UserTablesDigest(const std::wstring& databasePath);
// "ok" when the database file is whole.
std::string IntegrityCheck(const std::wstring& databasePath);
// Every window of this process, child windows included. (Wine does not count handles for GetGuiResources.)
int ProgramWindows();

class HostileStreamTest : public RoadTest {
 protected:
  // Starts in a room and switches on, as the person does on the bot tab: the forbidden-word sanction with the
  // cast's word anywhere in a message, the link sanction, the clear text after a sanction, the friend, the
  // auto-kick nick, the welcome, the user's own-phrase pair and its replies, and the delegate with the kick
  // and the red dot. The client's list shows the whole cast. The room's history holds historyLines lines
  // when it is chosen.
  void PrepareRoom(const std::wstring& name, bool editLists = true, int historyLines = 0);
  // Plays at least events events of the stream from seed, whole ticks; keepsHistory: the stream never clears
  // the history.
  StreamFigures PlayStream(std::uint64_t seed, int events, bool keepsHistory = false);
  // Adds the cast's friend, forbidden word and auto-kick nick to the bot lists, its own-phrase pair to the
  // replies and its saved text that writes a whisper block to a category of its own, or takes them away again.
  void EditLists(bool remove);
  void UndoLists() { EditLists(true); }
  std::wstring DatabasePath() const { return ProgramFolder() + L"\\Tovimo.dll"; }
  // Into the stand-in's room as the client shows it, the client's clear or trim of the history, or the person's
  // click for the salaam button or the saved text's send button. A line of the user's own he types into the
  // client's input box (unless typed already) and sends with Enter.
  void Play(const hostile::Event& event);
  void SendWhisperSavedText();
  // The user types his line into the client's input box, and a note of the bot's sees it there: he takes longer
  // to type a line than the bot takes between two notes.
  void TypeInClient(const hostile::Event& event);

  std::wstring room;
  hostile::Cast cast;

 private:
  bool typed_ = false;  // the user's line is in the client's input box, not yet sent
  // The program's clock: the stream ticks the bot faster than its timer, and lets the timer's period pass.
  support::TickedClock streamClock_;
};

}  // namespace roads
