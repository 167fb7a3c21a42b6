#pragma once
// Follows a room's history box from read to read and tells its newest message, whole.
//
// Each read takes the text the client appended since the read before (the box's length tells where that
// begins) and reads it as messages (AppendedMessages.h). The box's length, noted more often between the reads,
// marks where messages began: the newest message is read from the last such mark, so two messages that come
// between two reads are told apart when a note fell between them. What the box held when the reading began is
// the room's past: its last message cannot be told apart from the paragraphs before it. The reader keeps the
// last characters it read; when they no longer stand just before the place it read up to (the client cleared or
// trimmed its history), it begins anew from the box's end, and the message in between is Unclear.
#include <cstdint>
#include <string>
#include <vector>

#include "bridge/roomtext/HistoryText.h"
#include "bridge/roomtext/RoomMessage.h"

namespace bridge {

class RoomMessageReader {
 public:
  // The newest message of box, read now; a message stays the newest, with its serial, until another comes.
  // No box (the room or its history cannot be found): kind None, and the next box is read from its end.
  const RoomMessage& Read(HistoryText* box);
  // Takes what box shows now as the past: only messages appended after this are read.
  void ReadFromNow(HistoryText* box);
  // Notes the box's length between reads: the client appends whole messages, so where the text ended a
  // message began.
  void NoteLength(HistoryText* box);

  // How often the reader lost its place and began anew.
  int placesLost() const { return placesLost_; }

  // Characters kept to find the place again, and the longest stretch read at once: a longer one is not read
  // but taken as Unclear.
  static constexpr long kKeptTail = 256;
  static constexpr long kLongestStretch = 1 << 18;
  // Marks kept between two reads; the newest count.
  static constexpr std::size_t kKeptMarks = 64;

 private:
  void BeginAt(HistoryText& box, long length);
  bool KeepTail(HistoryText& box, long length);
  void Unclear();
  // Kind None: no message read now, the serial kept.
  void NothingNew();

  std::uintptr_t box_ = 0;
  long end_ = -1;  // where the text read so far ends; -1: the box is not being followed
  long tailFrom_ = 0;  // where the kept tail begins
  std::wstring tail_;
  std::vector<long> marks_;  // lengths noted since the read before, each past end_, rising
  RoomMessage newest_;
  std::uint64_t serial_ = 0;
  int placesLost_ = 0;
};

}  // namespace bridge
