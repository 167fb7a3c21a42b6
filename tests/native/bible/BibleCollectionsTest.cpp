/*
 * Exercises the store of verse collections on a private copy of the fixture database: adding,
 * renaming and removing collections, and adding and removing the verses in them. Each test builds
 * a store on the fixture's connection and its shared recordset, changes it, then reads the result
 * back through All or Members. The expected ids and counts rest on the fixture's rows: three
 * collections, of which the first two bear the same name.
 */
#include <gtest/gtest.h>

#include "BibleFixture.h"
#include "bible/BibleCollections.h"

namespace bible {
namespace {

using BibleCollectionsTest = testing::BibleFixture;

TEST_F(BibleCollectionsTest, CollectionsByIdTwoOfOneNameStayTwo) {
  BibleCollections store(connection(), shared);
  auto all = store.All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].name, all[1].name);
  auto id = store.Add(L"مجموعة تجريبية");
  ASSERT_TRUE(id);
  EXPECT_EQ(*id, 4);
  EXPECT_EQ(store.All().size(), 4u);
  EXPECT_EQ(store.All().back(), (Collection{4, L"مجموعة تجريبية"}));

  // The apostrophe has to arrive as part of the name; put between quotes in the SQL text it would
  // end the string early. Rename goes by id, so collection 1, which had the same name as 2, keeps
  // it.
  ASSERT_TRUE(store.Rename(2, L"اسم' جديد"));
  EXPECT_EQ(store.All()[1].name, L"اسم' جديد");
  EXPECT_EQ(store.All()[0].name, L"مجموعة تجريبية");

  ASSERT_TRUE(store.Remove(1));
  all = store.All();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].id, 2);
  // The verses go with their collection, while collection 2 of the fixture keeps its single verse.
  EXPECT_TRUE(store.Members(1, L"kelv").empty());
  EXPECT_EQ(store.Members(2, L"kelv").size(), 1u);
}

// The verses' delete refused after the collection's own row went: the collection stays whole, row and verses.
TEST_F(BibleCollectionsTest, ADeleteWhoseVersesCannotGoLeavesTheCollectionWhole) {
  BibleCollections store(connection(), shared);
  // SQLite's raise(abort) undoes only the refused statement and leaves a surrounding transaction
  // open, so Remove itself has to bring back the collection row it deleted before.
  ASSERT_TRUE(connection().Execute(
      db::Sql(L"create trigger refuse before delete on biblecol2 begin select raise(abort, 'refused'); end")));
  EXPECT_FALSE(store.Remove(1));
  ASSERT_EQ(store.All().size(), 3u);
  EXPECT_EQ(store.All()[0].id, 1);
  EXPECT_EQ(store.Members(1, L"kelv").size(), 3u);
  ASSERT_TRUE(connection().Execute(db::Sql(L"drop trigger refuse")));
  EXPECT_TRUE(store.Remove(1)) << "nothing is left open for the next change";
  EXPECT_EQ(store.All().size(), 2u);
  EXPECT_TRUE(store.Members(1, L"kelv").empty());
}

TEST_F(BibleCollectionsTest, MembersAndOneVerseRowRemoved) {
  BibleCollections store(connection(), shared);
  auto members = store.Members(1, L"kelv");
  ASSERT_EQ(members.size(), 3u);
  EXPECT_EQ(members[2].row, (VerseRow{L"Jn", L"3", L"16",
                                      L"For God so loved the world, that he gave his only begotten Son, that whosoever "
                                      L"believeth in him should not perish, but have everlasting life."}));
  EXPECT_EQ(members[2].bookNumber, L"43");
  // Without a translation column the rows still come, with an empty text.
  EXPECT_EQ(store.Members(1, std::nullopt)[0].row.text, L"");

  // Jn 3:16 in two collections: removing the row of one leaves the other.
  ASSERT_TRUE(store.AddVerse(2, L"43", L"3", L"16"));
  // The same verse may stand twice in a collection: one row from the fixture and two added make
  // three.
  ASSERT_TRUE(store.AddVerse(2, L"43", L"3", L"16"));
  ASSERT_EQ(store.Members(2, L"kelv").size(), 3u);
  // The rowid names one row, not a verse: Jn 3:16 now stands in three rows, and collection 1 drops
  // from 3 to 2 while collection 2 stays at 3.
  ASSERT_TRUE(store.RemoveVerse(members[2].rowid));
  EXPECT_EQ(store.Members(1, L"kelv").size(), 2u);
  EXPECT_EQ(store.Members(2, L"kelv").size(), 3u);
}

TEST_F(BibleCollectionsTest, AVerseWhoseBookIsMissingKeepsItsRow) {
  BibleCollections store(connection(), shared);
  // No book 99 exists among the fixture's books, yet the verse is accepted and listed with an
  // empty book name and text. A listing that dropped unmatched books would hide the row.
  ASSERT_TRUE(store.AddVerse(3, L"99", L"1", L"1"));
  auto members = store.Members(3, L"kelv");
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].row, (VerseRow{L"", L"1", L"1", L""}));
}

}  // namespace
}  // namespace bible
