/*
 * Checks the reading side of the Bible database: which column holds a translation's text, the book
 * look-ups, the verse listings and the position of a chapter's commentary entry. The translation
 * test needs no database, while the others read the fixture's copy through its connection and
 * shared recordset. Book, chapter and verse numbers travel as text throughout, and a look-up that
 * finds nothing gives an empty optional or an empty list.
 */
#include <gtest/gtest.h>

#include "BibleFixture.h"
#include "bible/BibleCommentary.h"
#include "bible/BibleData.h"
#include "bible/BibleTexts.h"
#include "bible/BibleTranslation.h"

namespace bible {
namespace {

using testing::BibleFixture;

// Seven of the eleven names lead to a column and four to none. The last rows show that the empty
// name, a lower-case one and one with a trailing space find no column either.
TEST(BibleTranslationColumnTest, SevenNamesHaveAColumnTheOthersNone) {
  struct Case {
    const wchar_t* name;
    const wchar_t* column;  // nullptr: none
  } cases[] = {
      {kVanDyckTranslation, L"VERSE"}, {kJesuitTranslation, L"yasoiaa"}, {kLifeTranslation, L"hiah"},
      {kGoodNewsTranslation, L"sara"}, {kSharifTranslation, L"engil"},   {kCatholicTranslation, nullptr},
      {kJointTranslation, nullptr},    {kSimplifiedTranslation, nullptr}, {kPaulineTranslation, nullptr},
      {kKingJamesTranslation, L"kelv"}, {kWorldEnglishTranslation, L"world"}, {L"", nullptr},
      {L"king james", nullptr},         {L"World English ", nullptr},
  };
  for (const Case& c : cases) {
    auto column = BibleTranslationColumn(c.name);
    if (c.column) {
      ASSERT_TRUE(column) << c.name;
      EXPECT_EQ(*column, c.column);
    } else {
      EXPECT_FALSE(column) << c.name;
    }
  }
  // A translation added to one list but not to the other fails here, as both must hold the same
  // number.
  EXPECT_EQ(std::size(kTranslationNames), 11u);
  EXPECT_EQ(std::size(kTranslationCodes), 11u);
}

using BibleDataTest = BibleFixture;

TEST_F(BibleDataTest, BooksComeInTableOrderAndByTestament) {
  BibleData data(connection(), shared);
  auto all = data.Books();
  ASSERT_EQ(all.size(), 66u);
  EXPECT_EQ(all.front(), (BookRow{L"1", L"Gn", L"التكوين", L"Genesis"}));
  // The two testaments share out the whole list: 27 and 39 make the 66 above.
  EXPECT_EQ(data.Books(Testament::New).size(), 27u);
  EXPECT_EQ(data.Books(Testament::Old).size(), 39u);
  EXPECT_EQ(data.Books(Testament::New).front().shortName, L"Mt");
}

TEST_F(BibleDataTest, BookLookUpsBindTheirValues) {
  BibleData data(connection(), shared);
  EXPECT_EQ(data.BookByArabicName(L"يوحنا")->number, L"43");
  // Short names match in either letter case, but as a whole: the J% below finds nothing, so the
  // percent sign is no wildcard.
  EXPECT_EQ(data.BookByShortName(L"jn")->arabicName, L"يوحنا");
  EXPECT_EQ(data.BookByNumber(L"66")->shortName, L"Rv");
  EXPECT_FALSE(data.BookByArabicName(L"' or 1=1 --"));
  EXPECT_FALSE(data.BookByShortName(L"J%"));
  // Spliced into the SQL as a bare number, this text would turn into a condition that holds for
  // every row; as a bound value it equals no book number.
  EXPECT_FALSE(data.BookByNumber(L"1 or 1"));
}

TEST_F(BibleDataTest, ListingsOfABook) {
  BibleData data(connection(), shared);
  auto book = data.BookVerses(L"1", L"Gn", L"kelv", true);
  // Verses come chapter after chapter, so the 31 of chapter 1 fill indexes 0 to 30 and index 31
  // opens chapter 2.
  ASSERT_EQ(book.size(), 31u + 25u + 24u);
  EXPECT_EQ(book.front().book, L"Gn");
  EXPECT_EQ(book.front().chapter, L"1");
  EXPECT_EQ(book.front().verse, L"1");
  EXPECT_EQ(book.front().text, L"In the beginning God created the heaven and the earth.");
  EXPECT_EQ(book[31].chapter, L"2");
  EXPECT_EQ(data.Chapters(L"1"), (std::vector<std::wstring>{L"1", L"2", L"3"}));
  // Chapters come from the rows present, not from a count: the fixture's John has no chapter 2,
  // and none is made up.
  EXPECT_EQ(data.Chapters(L"43"), (std::vector<std::wstring>{L"1", L"3"}));

  auto chapter = data.ChapterVerses(L"43", L"Jn", L"3", std::nullopt);
  ASSERT_EQ(chapter.size(), 36u);
  // The index counts from 0 and verses from 1, so verse 16 stands at 15.
  EXPECT_EQ(chapter[15].verse, L"16");
  EXPECT_EQ(chapter[15].text, L"");
  auto verse = data.OneVerse(L"43", L"Jn", L"3", L"16", L"VERSE");
  ASSERT_EQ(verse.size(), 1u);
  EXPECT_EQ(verse[0], (VerseRow{L"Jn", L"3", L"16", L"نص تجريبي (VERSE): يوحنا 3:16"}));
  EXPECT_TRUE(data.OneVerse(L"43", L"Jn", L"3", L"999", L"VERSE").empty());
  EXPECT_TRUE(data.ChapterVerses(L"43", L"Jn", L"3' --", L"VERSE").empty());
}

using BibleCommentaryTest = BibleFixture;

// Entry 4 is missing: from there on an entry's position in id order is one less than its id.
TEST_F(BibleCommentaryTest, AChaptersFirstEntryIsFoundByItsPositionPastTheIdGap) {
  EXPECT_EQ(ChapterEntryPosition(connection(), shared, L"1", L"1"), 1);
  EXPECT_EQ(ChapterEntryPosition(connection(), shared, L"1", L"2"), 3);
  // The ids run 1, 2, 3, 5, so chapter 3, whose first entry has id 5, is at position 4.
  EXPECT_EQ(ChapterEntryPosition(connection(), shared, L"1", L"3"), 4);
  EXPECT_EQ(ChapterEntryPosition(connection(), shared, L"43", L"3"), 7);
  // A book without entries and an empty chapter give no position, rather than 0 or the first
  // entry.
  EXPECT_FALSE(ChapterEntryPosition(connection(), shared, L"2", L"1"));
  EXPECT_FALSE(ChapterEntryPosition(connection(), shared, L"1", L""));

  db::Recordset entries;
  ASSERT_TRUE(entries.Open(CommentaryEntriesQuery(), &connection(), db::CursorType::Keyset));
  // Positions count from 1, while Move steps on from the first row, where Open leaves the
  // recordset. Three steps therefore reach the fourth entry, and using the id 5 in place of the
  // position would overshoot.
  entries.Move(4 - 1);
  EXPECT_EQ(entries.Field(L"id")->Text(), L"5");
  EXPECT_EQ(entries.Field(L"ChapterNum")->Text(), L"3");
}

}  // namespace
}  // namespace bible
