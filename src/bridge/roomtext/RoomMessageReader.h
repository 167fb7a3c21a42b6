#pragma once
// Follows a room's history box from read to read and tells the messages the client appended, each once.
//
// Each read takes the text appended since the read before, from the reading's place in the box (HistoryPlace.h,
// which follows the client's clears and trims) to the box's end, and reads it as messages (AppendedMessages.h).
// The box's length, noted more often between reads, marks where messages began: the client appends whole
// messages, so where the text ended a message began, and a stretch between two marks is read on its own. A
// mark, or a read's end, counts only where the text before it ends a paragraph. What the box held when the
// reading began is the room's past and is not read. A note that sees the box shorter, or its short head changed,
// follows the change at once, before more can come; the marks of the text as it stood before a change go.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/roomtext/AppendedMessages.h"
#include "bridge/roomtext/HistoryPlace.h"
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

  // Marks kept between two reads; the newest count.
  static constexpr std::size_t kKeptMarks = 64;

 private:
  void BeginAt(HistoryText& box, long length);
  // The place lost, or further behind the box's end than the longest stretch: the reading begins anew at the end,
  // and what came is one Unclear message.
  std::vector<RoomMessage> LosePlace(HistoryText& box, long length, const KnownOwnTexts& known);
  // Follows the box to where the place stands now.
  PlaceChange FollowChange(HistoryText& box, long length, BoxChange change);
  std::vector<RoomMessage> ReadStretch(const std::wstring& text, long textFrom, long length,
                                       const KnownOwnTexts& known);
  std::vector<RoomMessage> Numbered(std::vector<RoomMessage> messages);

  std::optional<HistoryPlace> place_;  // nothing: the box is not being followed
  std::vector<long> marks_;            // lengths noted since the read before, each past the place, rising
  std::optional<long> unfinished_;     // a length whose text did not end a paragraph at the read before
  std::wstring ownNick_;
  std::uint64_t serial_ = 0;
  int placesLost_ = 0;
  int historyChanges_ = 0;
};

}  // namespace bridge
