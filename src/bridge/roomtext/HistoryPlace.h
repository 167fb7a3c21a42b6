#pragma once
// A reading's place in a room's history box: where the text read so far ends, with whether a message surely
// begins there, followed from read to read while the client clears and trims the box under it.
//
// The place holds only while nothing before it changes, and the client may clear its history (the user's clear)
// or drop its oldest lines (a client that keeps a bounded history). Two kept texts tell: the box's first whole
// paragraphs (the head), which any clear or trim changes, and the text just before the place (the kept text).
// While the head stands unchanged and the end of the kept text stands just before the place, nothing moved.
// Otherwise the kept text is looked for in the whole box: found in one place only, it is where the place now
// stands (the oldest lines were dropped); found nowhere, the box was cleared and all it holds came since, its
// start unsure; found in several, the place is lost and the reading begins anew. A head that repeats one line
// tells nothing, and the kept text is then looked for at every read. A box that, moved, holds nothing before the
// kept text may be a stranger's message that copies it, longer than all the client keeps: the place stands, but
// unsure.
//
// Within the first kKeptTail characters of a history that begins with a stranger's line, no place after his line
// counts: after the user's next clear he could write all of it again, and lines posing as others after it,
// before a note sees the clear. A longer history, or one that begins with the client's notice or the user's own
// line, counts as any other.
#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "bridge/roomtext/HistoryText.h"

namespace bridge {

// How sure it is that the box changed under the place: surely (it is shorter, its head changed, the kept text
// no longer stands before the place), or possibly (its head repeats one line and tells nothing).
enum class BoxChange { Sure, Possible };

// Where following a change took the place.
enum class PlaceChange {
  None,     // it stands where it stood
  Moved,    // the oldest lines were dropped: it stands further back
  Cleared,  // the box was cleared: it stands at the box's start, and all the box holds came since
  Lost,     // it cannot be told: the reading begins anew
};

class HistoryPlace {
 public:
  // The place at length characters into box, all before it taken as read; nothing when box cannot be read.
  static std::optional<HistoryPlace> Begin(HistoryText& box, long length);

  // Whether the place is in box (not in another room's, nor in one opened anew).
  bool In(const HistoryText& box) const { return box.Identity() == box_; }
  // Where the text read so far ends, and whether a message surely begins there.
  long end() const { return end_; }
  bool endSure() const { return endSure_; }
  // The longest the box was seen since it last changed.
  long seen() const { return seen_; }
  void See(long length) { seen_ = std::max(seen_, length); }
  // The place is lost: the reading begins anew; what came may begin anywhere after lostFrom, where the text read
  // before may stand.
  bool lost() const { return lost_; }
  std::optional<long> lostFrom() const { return lostFrom_; }

  // Whether the head still stands in a box of length characters (nothing: the box cannot be read); while it is
  // shorter than kHeadLength, it is taken again, longer.
  std::optional<bool> HeadHolds(HistoryText& box, long length);
  bool headRepeats() const { return headRepeats_; }
  // While the head is short (a short history), a clear and more written after it would not shorten the box.
  bool headShort() const { return static_cast<long>(head_.size()) < kHeadLength; }
  // The end of the kept text, which stands just before the place while nothing moved.
  std::wstring_view KeptEnd() const;

  // Follows box, length characters long, to where the place stands now.
  PlaceChange Follow(HistoryText& box, long length, BoxChange change);
  // Keeps readText, read just after the place, and moves the place past it; endSure: a message begins after it.
  void Keep(std::wstring_view readText, bool endSure);

  // Whether a message that begins at position may be a stranger's writing all the box holds before it again
  // after the user's next clear: position lies within the first kKeptTail characters of a box whose first line
  // is somebody's other than the user's (ownNick).
  bool StrangerMayRewrite(long position, std::wstring_view ownNick) const;

  // The end of the kept text, looked for where the text now stands, and the kept text that confirms where it is
  // found; the box's first characters kept at least, and how far the head may reach while it repeats.
  static constexpr long kKeptTail = 256;
  static constexpr long kKeptText = 16384;
  static constexpr long kHeadLength = 256;
  static constexpr long kLongestHead = 65536;
  // The longest stretch after the place that is read: a place further behind the box's end is lost. The kept
  // text is looked for in the box's last kLongestSearch characters only: where it stands further back, more than
  // the longest stretch came after it.
  static constexpr long kLongestStretch = 1 << 18;
  static constexpr long kLongestSearch = kLongestStretch + kKeptText;

 private:
  // Where the kept text stands in a box of length characters: the place it moved to, or, lost among several,
  // where the text read before may stand.
  struct Relocation {
    PlaceChange change;
    std::optional<long> at;
  };

  HistoryPlace() = default;
  Relocation Relocate(HistoryText& box, long length, BoxChange change) const;
  // The head of a box of length characters, whose first characters boxStart may already hold.
  bool TakeHead(HistoryText& box, long length, std::wstring_view boxStart = {});

  std::uintptr_t box_ = 0;
  long end_ = 0;
  bool endSure_ = true;
  long seen_ = 0;
  std::wstring kept_;  // the text before the place, from a paragraph's start
  std::wstring head_;  // the box's first whole paragraphs
  bool headRepeats_ = false;
  bool lost_ = false;
  std::optional<long> lostFrom_;
};

}  // namespace bridge
