#pragma once
// Follows a room's history box from read to read and tells the messages the client appended, each once.
//
// Each read takes the text appended since the read before (the box's length tells where it begins) and reads it
// as messages (AppendedMessages.h). The box's length, noted more often between reads, marks where messages
// began: the client appends whole messages, so where the text ended a message began, and a stretch between two
// marks is read on its own. A mark, or a read's end, counts only where the text before it ends a paragraph.
// What the box held when the reading began is the room's past and is not read.
//
// The place the reader has read up to holds only while nothing before it changes, and the client may clear its
// history (the user's clear) or drop its oldest lines (a client that keeps a bounded history). Two kept texts
// tell: the box's first whole paragraphs (the head), which any clear or trim changes, and the text just before
// the place (the kept text). While the head stands unchanged and the end of the kept text stands just before
// the place, nothing moved. Otherwise the kept text is looked for in the whole box: found in one place only, it
// is where the place now stands (the oldest lines were dropped); found nowhere, the box was cleared and all it
// holds came since, its start unsure; found in several, the place is lost and the reading begins anew. A note
// that sees the box shorter looks at once, before more can come. A head that repeats one line tells nothing, and
// the kept text is then looked for at every read. A box that, moved, holds nothing before the kept text may be a
// stranger's message that copies it, longer than all the client keeps: the place stands, but unsure.
//
// Within the first kKeptTail characters of a history that begins with a stranger's line, no place after his line
// counts: after the user's next clear he could write all of it again, and lines posing as others after it,
// before a note sees the clear. A longer history, or one that begins with the client's notice or the user's own
// line, counts as any other.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/HistoryText.h"
#include "bridge/roomtext/RoomMessage.h"

namespace bridge {

class RoomMessageReader {
 public:
  // The messages appended to box since the read before, oldest first, each with the next serial. No box (the
  // room or its history cannot be found): none, and the next box is read from its end. knownOwnTexts: the user's
  // own messages whose whole text the program knows (KnownOwnTexts.h), as handed to the client.
  std::vector<RoomMessage> Read(HistoryText* box, std::span<const std::wstring_view> knownOwnTexts = {});
  // Takes what box shows now as the past: only messages appended after this are read.
  void ReadFromNow(HistoryText* box);
  // Notes the box's length between reads.
  void NoteLength(HistoryText* box);

  // The user's own nick: his lines are told as his, and a short history that begins with his line, which no
  // stranger can write, confirms the places in it.
  void SetOwnNick(std::wstring_view nick) { ownNick_ = nick; }
  // Gives message the next serial: a message made of what a read returned.
  void Number(RoomMessage& message) { message.serial = ++serial_; }

  // How often the reader lost its place and began anew, and how often it found the history cleared or trimmed.
  int placesLost() const { return placesLost_; }
  int historyChanges() const { return historyChanges_; }

  // The end of the kept text, looked for where the text now stands, and the kept text that confirms where it is
  // found; the box's first characters kept at least, and how far the head may reach while it repeats.
  static constexpr long kKeptTail = 256;
  static constexpr long kKeptText = 16384;
  static constexpr long kHeadLength = 256;
  static constexpr long kLongestHead = 65536;
  // The longest stretch read at once: a longer one is not read but taken as Unclear. The kept text is looked for
  // in the box's last kLongestSearch characters only: where it stands further back, more than the longest
  // stretch came after it.
  static constexpr long kLongestStretch = 1 << 18;
  static constexpr long kLongestSearch = kLongestStretch + kKeptText;
  // Marks kept between two reads; the newest count.
  static constexpr std::size_t kKeptMarks = 64;

 private:
  enum class Change { Moved, Cleared, Lost };

  void BeginAt(HistoryText& box, long length);
  std::vector<RoomMessage> LosePlace(HistoryText& box, long length, const KnownOwnTexts& known);
  // Whether the head still stands (nothing: the box cannot be read); while it is shorter than kHeadLength, it is
  // taken again, longer.
  std::optional<bool> HeadHolds(HistoryText& box, long length);
  // The head of a box of length characters, whose first characters boxStart may already hold.
  bool TakeHead(HistoryText& box, long length, std::wstring_view boxStart = {});
  // Where the place stands now, the box perhaps changed under it (changed: surely); place: where it moved to.
  Change Relocate(HistoryText& box, long length, bool changed, long& place);
  // Follows the box to where the place stands now; noted: a note saw the change, as soon as it could be seen.
  void FollowChange(HistoryText& box, long length, bool changed, bool noted);
  std::vector<RoomMessage> ReadStretch(const std::wstring& text, long textFrom, long length,
                                       const KnownOwnTexts& known);
  void Keep(std::wstring_view readText);
  std::vector<RoomMessage> Numbered(std::vector<RoomMessage> messages);
  // Whether the box's first paragraph is a line of somebody other than the user.
  bool StrangerBeginsBox() const;

  std::uintptr_t box_ = 0;
  long end_ = -1;         // the place: where the text read so far ends; -1: the box is not being followed
  bool endSure_ = true;   // a message begins at the place
  long seen_ = 0;         // the longest the box was seen by a read or a note since it last changed
  std::wstring kept_;     // the text before the place, from a paragraph's start
  std::wstring head_;     // the box's first whole paragraphs
  bool headRepeats_ = false;
  bool lost_ = false;     // the place is lost: the next read begins anew
  long lostFrom_ = -1;    // ... and what came may begin anywhere after this
  long unfinished_ = -1;  // a length whose text did not end a paragraph at the read before
  std::vector<long> marks_;  // lengths noted since the read before, each past end_, rising
  std::wstring ownNick_;
  std::uint64_t serial_ = 0;
  int placesLost_ = 0;
  int historyChanges_ = 0;
};

}  // namespace bridge
