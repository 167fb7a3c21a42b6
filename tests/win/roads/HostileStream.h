#pragma once
// The generated hostile room played against the real main window: the room prepared through the bot tab as
// the person does it, then the seeded stream fed into the stand-in's room one line per bot tick, with a
// second tick for the program's own posts read back. What the program posted and commanded is checked
// event by event.
#include <cstdint>
#include <string>
#include <vector>

#include "HostileRoom.h"
#include "RoadFixture.h"

namespace roads {

struct StreamFigures {
  int events = 0, requests = 0, answered = 0, welcomes = 0, commands = 0;
  double seconds = 0, slowestTickMs = 0;
  std::size_t privateBytesAtQuarter = 0, privateBytesAtEnd = 0;
  int windowsAtQuarter = 0, windowsAtEnd = 0;  // this process's windows, children included
  std::size_t roomLogLength = 0;               // characters in the room log at the end
  std::vector<std::string> faults;  // each post or command the room had no right to
  int sanctionPosts = 0;            // the clear text after a sanction
};

// A digest of the tables the user's editors write (the bot lists, reply pairs, greetings, saved texts).
std::string UserTablesDigest(const std::wstring& databasePath);
// "ok" when the database file is whole.
std::string IntegrityCheck(const std::wstring& databasePath);
std::size_t PrivateBytes();
// Every window of this process, child windows included. (Wine does not count handles for GetGuiResources.)
int ProgramWindows();

class HostileStreamTest : public RoadTest {
 protected:
  // Starts in a room and switches on, as the person does on the bot tab: the forbidden-word sanction with the
  // cast's word, the friend, the auto-kick nick, the welcome, and the delegate with the kick and the red dot.
  // The client's list shows the whole cast.
  void PrepareRoom(const std::wstring& name, bool editLists = true);
  // Plays events lines of the stream from seed.
  StreamFigures PlayStream(std::uint64_t seed, int events);
  // Adds the cast's friend, forbidden word and auto-kick nick to the bot lists, or takes them away again.
  void EditLists(bool remove);
  void UndoLists() { EditLists(true); }
  std::wstring DatabasePath() const { return ProgramFolder() + L"\\Tovimo.dll"; }

  std::wstring room;
  hostile::Cast cast;
};

}  // namespace roads
