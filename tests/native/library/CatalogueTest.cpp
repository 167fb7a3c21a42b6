/*
 * Checks the fixed list of library entries: their order and numbers, lookup by caption, page
 * offsets, search methods and root texts.
 */
#include "library/LibraryCatalogue.h"

#include <gtest/gtest.h>

#include "library/LibraryTexts.h"

namespace library {
namespace {

TEST(Catalogue, ElevenEntriesInChooserOrder) {
  auto entries = Catalogue();
  ASSERT_EQ(entries.size(), std::size(kLibraryEntries));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].number, static_cast<int>(i) + 1);
    // Comparing addresses shows that the lookup returns the stored entry itself, not a copy.
    EXPECT_EQ(EntryByCaption(kLibraryEntries[i]), &entries[i]);
  }
  EXPECT_EQ(EntryByCaption(L"شبهات وردود "), nullptr) << "no trimming";
}

TEST(Catalogue, OffsetsRootsAndSearchMethods) {
  auto entries = Catalogue();
  // One offset per entry in chooser order; index 6, entry 7, is the only one that subtracts.
  const std::int64_t offsets[] = {0, 1, 1, 0, 1, 0, -1, 0, 0, 0, 0};
  const bool queried[] = {true, true, false, false, true, false, false, false, false, false, true};
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].pageOffset, offsets[i]) << i;
    EXPECT_EQ(entries[i].searchedByQuery, queried[i]) << i;
  }
  EXPECT_EQ(RootText(entries[0]), L"شبهات وردود");
  EXPECT_EQ(RootText(entries[10]), L"(لسان العرب)");
  EXPECT_EQ(entries[10].kind, EntryKind::Dictionary);
}

}  // namespace
}  // namespace library
