// A reading's place in the history box, followed as the client changes the box under it: it stands while nothing
// before it changed, moves back with the oldest lines dropped, goes to the start of a cleared box, and is lost
// where it could stand in several places or the box cannot be read.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>

#include "bridge/roomtext/HistoryPlace.h"
#include "support/AppendedHistory.h"

namespace bridge {
namespace {

// A box of lines distinct enough that the kept text stands in one place only.
support::AppendedHistory Lines(int count) {
  support::AppendedHistory box;
  for (int i = 0; i < count; ++i) box.Append(L"user" + std::to_wstring(i) + L": line number " + std::to_wstring(i));
  return box;
}

// ... longer than the kept text.
support::AppendedHistory LongLines() { return Lines(1000); }

// A box of one line over and over: the kept text stands wherever the line does.
support::AppendedHistory Flood() {
  support::AppendedHistory box;
  for (int i = 0; i < 2000; ++i) box.Append(L"flood: x");
  return box;
}

struct FollowCase {
  const char* what;
  support::AppendedHistory (*box)();
  std::function<void(support::AppendedHistory&)> change;
  BoxChange seen;
  PlaceChange expected;
  long movedBy;        // None or Moved: how far back the place stands after it
  bool endSure;        // whether a message surely begins at the place after it
  bool lostFromKnown;  // Lost: whether where the text read before may stand is told
};

TEST(HistoryPlaceTest, FollowsTheBoxToWhereThePlaceStandsNow) {
  const long firstLine = static_cast<long>(Lines(1).text.size());
  const FollowCase cases[] = {
      {"more appended", LongLines, [](auto& box) { box.Append(L"user9: new"); }, BoxChange::Sure, PlaceChange::None, 0,
       true, false},
      {"the oldest line dropped, more appended", LongLines,
       [&](auto& box) {
         box.text.erase(0, firstLine);
         box.Append(L"user9: new");
       },
       BoxChange::Sure, PlaceChange::Moved, firstLine, true, false},
      {"cleared, a line since", LongLines, [](auto& box) { box.text = L"user9: new\r"; }, BoxChange::Sure,
       PlaceChange::Cleared, 0, false, false},
      {"cleared, nothing since", LongLines, [](auto& box) { box.text.clear(); }, BoxChange::Sure, PlaceChange::Cleared,
       0, true, false},
      {"one line over and over, the oldest dropped", Flood, [](auto& box) { box.text.erase(0, 9); }, BoxChange::Sure,
       PlaceChange::Lost, 0, false, true},
      {"unreadable", LongLines, [](auto& box) { box.unreadable = true; }, BoxChange::Sure, PlaceChange::Lost, 0, false,
       false},
  };
  for (const FollowCase& c : cases) {
    support::AppendedHistory box = c.box();
    std::optional<HistoryPlace> place = HistoryPlace::Begin(box, box.Length());
    ASSERT_TRUE(place) << c.what;
    const long before = place->end();
    c.change(box);
    EXPECT_EQ(place->Follow(box, static_cast<long>(box.text.size()), c.seen), c.expected) << c.what;
    EXPECT_EQ(place->lost(), c.expected == PlaceChange::Lost) << c.what;
    EXPECT_EQ(place->lostFrom().has_value(), c.lostFromKnown) << c.what;
    if (c.expected == PlaceChange::Cleared) {
      EXPECT_EQ(place->end(), 0) << c.what;
    }
    if (c.expected == PlaceChange::None || c.expected == PlaceChange::Moved) {
      EXPECT_EQ(place->end(), before - c.movedBy) << c.what;
    }
    if (c.expected != PlaceChange::Lost) {
      EXPECT_EQ(place->endSure(), c.endSure) << c.what;
    }
  }
}

TEST(HistoryPlaceTest, AnEmptyBoxWrittenToWasClearedOnlyWhereTheChangeIsSure) {
  for (const BoxChange seen : {BoxChange::Sure, BoxChange::Possible}) {
    support::AppendedHistory box;
    std::optional<HistoryPlace> place = HistoryPlace::Begin(box, 0);
    ASSERT_TRUE(place);
    box.Append(L"user1: hi");
    EXPECT_EQ(place->Follow(box, box.Length(), seen),
              seen == BoxChange::Sure ? PlaceChange::Cleared : PlaceChange::None);
    EXPECT_EQ(place->end(), 0);
  }
}

TEST(HistoryPlaceTest, BeginsNowhereInABoxThatCannotBeRead) {
  support::AppendedHistory box = Lines(3);
  box.unreadable = true;
  EXPECT_FALSE(HistoryPlace::Begin(box, box.Length()));
}

TEST(HistoryPlaceTest, KeepsWhatWasReadAndStandsAfterIt) {
  support::AppendedHistory box = Lines(3);
  std::optional<HistoryPlace> place = HistoryPlace::Begin(box, box.Length());
  ASSERT_TRUE(place);
  const long before = place->end();
  const std::wstring read = L"user9: new\r";
  box.text += read;
  const bool endSure = false;  // no message surely begins after it
  place->Keep(read, endSure);
  EXPECT_EQ(place->end(), before + static_cast<long>(read.size()));
  EXPECT_FALSE(place->endSure());
  EXPECT_TRUE(place->KeptEnd().ends_with(read));
  EXPECT_EQ(place->Follow(box, box.Length(), BoxChange::Sure), PlaceChange::None);
}

TEST(HistoryPlaceTest, AStrangerWhoBeganAShortHistoryMayWriteItAgain) {
  struct Case {
    const wchar_t* firstLine;
    long position;
    bool mayRewrite;
  } cases[] = {
      {L"user1: hi", 20, true},
      {L"user1: hi", 0, false},
      {L"user1: hi", HistoryPlace::kKeptTail, false},
      {L"Me: hi", 20, false},
  };
  for (const Case& c : cases) {
    support::AppendedHistory box;
    box.Append(c.firstLine);
    box.Append(L"user2: hello there");
    std::optional<HistoryPlace> place = HistoryPlace::Begin(box, box.Length());
    ASSERT_TRUE(place);
    EXPECT_EQ(place->StrangerMayRewrite(c.position, L"Me"), c.mayRewrite) << c.position;
  }
}

}  // namespace
}  // namespace bridge
