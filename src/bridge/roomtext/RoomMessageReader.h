#pragma once
// Follows a room's history box from read to read and tells the messages the client appended, each once.
//
// Each read takes the text appended since the read before (the box's length tells where it begins) and reads it
// as messages (AppendedMessages.h). The box's length, noted more often between reads, marks where messages
// began: the client appends whole messages, so where the text ended a message began, and a stretch between two
// marks is read on its own. A mark, or a read's end, counts only where the text before it ends a paragraph.
// What the box held when the reading began is the room's past and is not read.
//
// The place the reader has read up to holds only while nothing before it changes. A note that sees the box
// shorter than what was read or noted (the client cleared or trimmed its history) loses the place, and so does
// a read that no longer finds the kept text just before it. The kept text confirms the place only where it could
// not also stand there shifted: one that repeats (a flood of one line) is first reached back further, and loses
// the place when it still repeats; one that reaches the box's start (a short history) loses it when it begins with
// a stranger's line, since after a clear he could write it anew, and more after it, before the next note. With
// no text kept (the box was empty) the box's start confirms the place, but nothing confirms the marks, and they
// are not used. A place lost is read anew from the box's end, and the text in between is one Unclear message.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/HistoryText.h"
#include "bridge/roomtext/RoomMessage.h"

namespace bridge {

class RoomMessageReader {
 public:
  // The messages appended to box since the read before, oldest first, each with the next serial. No box (the
  // room or its history cannot be found): none, and the next box is read from its end.
  std::vector<RoomMessage> Read(HistoryText* box);
  // Takes what box shows now as the past: only messages appended after this are read.
  void ReadFromNow(HistoryText* box);
  // Notes the box's length between reads.
  void NoteLength(HistoryText* box);

  // The user's own nick: a short history that begins with his line, which no stranger can write, confirms the
  // place.
  void SetOwnNick(std::wstring_view nick) { ownNick_ = nick; }

  // How often the reader lost its place and began anew.
  int placesLost() const { return placesLost_; }

  // Characters kept to confirm the place, and how far back they may reach when they repeat; the longest stretch
  // read at once: a longer one is not read but taken as Unclear.
  static constexpr long kKeptTail = 256;
  static constexpr long kLongestKeptTail = 8192;
  static constexpr long kLongestStretch = 1 << 18;
  // Marks kept between two reads; the newest count.
  static constexpr std::size_t kKeptMarks = 64;

 private:
  void BeginAt(HistoryText& box, long length);
  std::vector<RoomMessage> LosePlace(HistoryText& box, long length);
  // The kept text before end, from text (characters from textFrom to end) or, where it must reach further back,
  // from the box. False when the box cannot be read.
  bool KeepTail(HistoryText& box, const std::wstring& text, long textFrom, long end);
  bool NoStrangerBegins(std::wstring_view text) const;
  std::vector<RoomMessage> ReadStretch(const std::wstring& text, long length);
  std::vector<RoomMessage> Numbered(std::vector<RoomMessage> messages);

  std::uintptr_t box_ = 0;
  long end_ = -1;         // the place: where the text read so far ends; -1: the box is not being followed
  bool endSure_ = true;   // a message begins at the place
  long tailFrom_ = 0;     // where the kept text begins
  std::wstring tail_;
  bool tailConfirms_ = true;
  std::wstring ownNick_;
  bool lost_ = false;      // a note saw the box shorter
  long unfinished_ = -1;   // a length whose text did not end a paragraph at the read before
  std::vector<long> marks_;  // lengths noted since the read before, each past end_, rising
  std::uint64_t serial_ = 0;
  int placesLost_ = 0;
};

}  // namespace bridge
