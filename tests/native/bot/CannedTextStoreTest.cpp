/*
 * Checks the storage of reply pairs, greetings, saved texts and their categories against a
 * database. Each test adds rows, loads them to learn their ids, and changes or deletes by id,
 * since equal texts may occur more than once. Saved texts refer to their category by its id
 * written as text, and deleting a category takes its texts along. The fixture's helpers load
 * through the shared connection and recordset and reduce rows to their texts for comparison. The
 * last test needs no database: it matches a selection and a box's text to an id.
 */
#include "bot/CannedTextStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmptyDatabaseTest.h"
#include "db/Sql.h"

namespace bot {
namespace {

class CannedTextStoreTest : public EmptyDatabaseTest {
 protected:
  std::vector<ReplyPairRow> Pairs(ReplyTable table) {
    std::vector<ReplyPairRow> rows;
    EXPECT_TRUE(LoadReplyPairs(table, connection, recordset, rows));
    return rows;
  }
  std::vector<std::wstring> Texts(const std::vector<TextRow>& rows) {
    std::vector<std::wstring> texts;
    for (const auto& row : rows) texts.push_back(row.text);
    return texts;
  }
  std::vector<std::wstring> Categories() {
    std::vector<TextRow> rows;
    EXPECT_TRUE(LoadCategories(connection, recordset, rows));
    return Texts(rows);
  }
  std::vector<std::wstring> SavedTexts(const std::wstring& category) {
    std::vector<TextRow> rows;
    EXPECT_TRUE(LoadSavedTexts(connection, recordset, category, rows));
    return Texts(rows);
  }
  using Strings = std::vector<std::wstring>;
};

TEST_F(CannedTextStoreTest, ReplyPairsAreWrittenByIdWithQuotesAndPercentKept) {
  for (ReplyTable table : {ReplyTable::Others, ReplyTable::Own}) {
    EXPECT_TRUE(AddReplyPair(table, connection, L"it's", L"100% %u"));
    EXPECT_TRUE(AddReplyPair(table, connection, L"it's", L"second"));
    // The answer would end its statement if it were pasted into the SQL. It has to come back as
    // plain text, with the table still there for the load below.
    EXPECT_TRUE(AddReplyPair(table, connection, L"x%", L"'; drop table TB3; --"));
    EXPECT_FALSE(AddReplyPair(table, connection, L"", L"a"));
    EXPECT_FALSE(AddReplyPair(table, connection, L"a", L""));
    auto rows = Pairs(table);
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].answer, L"100% %u");
    // The first two pairs share their word, so only the id tells them apart. Both ids come from
    // the load before the changes and stay valid through the update and the delete.
    EXPECT_TRUE(UpdateReplyPair(table, connection, rows[1].id, L"changed", L"reply"));
    EXPECT_TRUE(DeleteReplyPair(table, connection, rows[0].id));
    rows = Pairs(table);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].word, L"changed");
    EXPECT_EQ(rows[1].answer, L"'; drop table TB3; --");
  }
}

TEST_F(CannedTextStoreTest, IdsPastTheSixteenAndThirtyTwoBitRangesAreKept) {
  // This is 2147483653, just past the largest signed 32-bit value, 2147483647. The rows are
  // inserted by SQL because the add functions take no id.
  const std::int64_t big = (std::int64_t{1} << 31) + 5;
  ASSERT_TRUE(connection.Execute(db::Query(L"insert into TB3 (ID, Word, answer) values (?, 'w', 'a')", big)));
  ASSERT_TRUE(connection.Execute(db::Query(L"insert into TB6 (ID, gre, gree) values (?, 'g', 'r')", big)));
  auto rows = Pairs(ReplyTable::Others);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].id, big);
  EXPECT_TRUE(UpdateReplyPair(ReplyTable::Others, connection, big, L"w2", L"a2"));
  EXPECT_EQ(Pairs(ReplyTable::Others)[0].word, L"w2");
  EXPECT_EQ(GreetingRtf(connection, recordset, big), "r");
  EXPECT_TRUE(AddGreeting(connection, L"next", "{\\rtf1 next}"));
  std::vector<TextRow> greetings;
  ASSERT_TRUE(LoadGreetings(connection, recordset, greetings));
  ASSERT_EQ(greetings.size(), 2u);
  // A new row gets the id after the highest one present, so the added greeting lands past the
  // 32-bit range as well.
  EXPECT_EQ(greetings[1].id, big + 1);
}

TEST_F(CannedTextStoreTest, GreetingsKeepTheirRtfBytesAndEqualTextsStayApart) {
  // The hex escapes, the quote and the percent sign must return byte for byte, with no conversion
  // on the way.
  const std::string rtf = "{\\rtf1\\ansi\\ansicpg1256 \\'c7\\'e4 {\\b it's} 100%}";
  EXPECT_TRUE(AddGreeting(connection, L"same", rtf));
  EXPECT_TRUE(AddGreeting(connection, L"same", "{\\rtf1 other}"));
  // A greeting may have an empty text, unlike a new reply pair or saved text.
  EXPECT_TRUE(AddGreeting(connection, L"", "{\\rtf1 }"));
  std::vector<TextRow> rows;
  ASSERT_TRUE(LoadGreetings(connection, recordset, rows));
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(GreetingRtf(connection, recordset, rows[0].id), rtf);
  EXPECT_TRUE(UpdateGreeting(connection, rows[1].id, L"new", "{\\rtf1 new}"));
  EXPECT_TRUE(DeleteGreeting(connection, rows[0].id));
  rows.clear();
  ASSERT_TRUE(LoadGreetings(connection, recordset, rows));
  EXPECT_EQ(Texts(rows), (Strings{L"new", L""}));
  // An id without a row gives no value, which a caller can tell from a row whose RTF is empty.
  EXPECT_EQ(GreetingRtf(connection, recordset, 999), std::nullopt);
}

TEST_F(CannedTextStoreTest, SavedTextsBelongToTheirCategoryById) {
  // No category was added in this test: the add does not look for one, it only needs a category
  // that is not empty.
  EXPECT_TRUE(AddSavedText(connection, L"15", L"A", "{\\rtf1 A}"));
  EXPECT_TRUE(AddSavedText(connection, L"15", L"it's", "{\\rtf1 B}"));
  EXPECT_TRUE(AddSavedText(connection, L"2", L"it's", "{\\rtf1 C}"));
  EXPECT_FALSE(AddSavedText(connection, L"15", L"", "{\\rtf1 }"));
  EXPECT_EQ(SavedTexts(L"15"), (Strings{L"A", L"it's"}));
  std::vector<TextRow> rows;
  ASSERT_TRUE(LoadSavedTexts(connection, recordset, L"15", rows));
  EXPECT_TRUE(DeleteSavedText(connection, rows[1].id));  // the same text in category 2 stays
  EXPECT_EQ(SavedTexts(L"2"), Strings{L"it's"});
  EXPECT_TRUE(UpdateSavedText(connection, rows[0].id, L"", "{\\rtf1 }"));  // an update may empty a text
  EXPECT_EQ(SavedTexts(L"15"), Strings{L""});
  EXPECT_EQ(SavedTextRtf(connection, recordset, rows[0].id), "{\\rtf1 }");
  // As a pattern 1% would find the texts of category 15, so the category has to be compared as a
  // whole.
  EXPECT_TRUE(SavedTexts(L"1%").empty());
}

TEST_F(CannedTextStoreTest, CategoriesAreRefusedOnlyForAnEqualName) {
  EXPECT_TRUE(AddCategory(connection, recordset, L"ab"));
  EXPECT_TRUE(AddCategory(connection, recordset, L"abc"));
  // Names are equal regardless of case, so AB is refused because of ab, while abc above was
  // accepted although it starts with ab.
  EXPECT_FALSE(AddCategory(connection, recordset, L"AB"));
  EXPECT_FALSE(AddCategory(connection, recordset, L""));
  EXPECT_TRUE(AddCategory(connection, recordset, L"it's 100%"));
  EXPECT_EQ(Categories(), (Strings{L"ab", L"abc", L"it's 100%"}));
  const auto ab = FindCategory(connection, recordset, L"AB");
  ASSERT_TRUE(ab);
  EXPECT_EQ(FindCategory(connection, recordset, L"a%"), std::nullopt);
  // The refused adds used up no ids: ab, abc and this name follow one another, which makes it the
  // first id plus 2. The texts below rely on the same order for abc.
  EXPECT_EQ(FindCategory(connection, recordset, L"it's 100%"), *ab + 2);

  EXPECT_TRUE(AddSavedText(connection, std::to_wstring(*ab), L"one", "{\\rtf1 one}"));
  EXPECT_TRUE(AddSavedText(connection, std::to_wstring(*ab + 1), L"two", "{\\rtf1 two}"));
  EXPECT_FALSE(RenameCategory(connection, *ab, L""));
  EXPECT_TRUE(RenameCategory(connection, *ab, L"renamed"));
  EXPECT_TRUE(DeleteCategory(connection, *ab));
  EXPECT_EQ(Categories(), (Strings{L"abc", L"it's 100%"}));
  EXPECT_TRUE(SavedTexts(std::to_wstring(*ab)).empty());
  EXPECT_EQ(SavedTexts(std::to_wstring(*ab + 1)), Strings{L"two"});
  // A text needs a category.
  EXPECT_FALSE(AddSavedText(connection, L"", L"orphan", "{\\rtf1 orphan}"));
}

TEST_F(CannedTextStoreTest, ADeleteThatFailsHalfwayKeepsTheTextsAndTheCategory) {
  ASSERT_TRUE(AddCategory(connection, recordset, L"kept"));
  const auto kept = FindCategory(connection, recordset, L"kept");
  ASSERT_TRUE(kept);
  ASSERT_TRUE(AddSavedText(connection, std::to_wstring(*kept), L"one", "{\\rtf1 one}"));
  // The category's own delete fails: its table cannot be written.
  ASSERT_TRUE(connection.Execute(db::Sql(L"create trigger refuse before delete on Tb7 begin select raise(abort, 'no'); end")));
  EXPECT_FALSE(DeleteCategory(connection, *kept));
  // The delete covers the texts and the category together. Without taking back the first half, the
  // refusal by the trigger would leave a category that had lost its texts.
  EXPECT_EQ(SavedTexts(std::to_wstring(*kept)), Strings{L"one"});
  ASSERT_TRUE(connection.Execute(db::Sql(L"drop trigger refuse")));
  // The retry shows that the failed delete left the connection usable, with no transaction in the
  // way.
  EXPECT_TRUE(DeleteCategory(connection, *kept));
  EXPECT_TRUE(SavedTexts(std::to_wstring(*kept)).empty());
}

TEST_F(CannedTextStoreTest, TheChosenRowIsTheOneItsBoxStillShows) {
  const std::vector<std::int64_t> ids{10, 11, 12};
  const Strings texts{L"a", L"B", L"b"};
  // B and b are equal here, yet the selected row 2 wins because it still matches the box. When the
  // selected row no longer matches, the search starts from the top and finds B in row 1, hence 11.
  EXPECT_EQ(ChosenRowId(ids, texts, 2, L"b"), 12);
  EXPECT_EQ(ChosenRowId(ids, texts, 0, L"b"), 11);  // the box was edited: the first equal row
  EXPECT_EQ(ChosenRowId(ids, texts, 0, L"zz"), std::nullopt);
  // Without a valid selection there is no id, even though the text is in the list. This holds for
  // -1 as well as for 3, one past the last row.
  EXPECT_EQ(ChosenRowId(ids, texts, -1, L"a"), std::nullopt);
  EXPECT_EQ(ChosenRowId(ids, texts, 3, L"a"), std::nullopt);
}

}  // namespace
}  // namespace bot
