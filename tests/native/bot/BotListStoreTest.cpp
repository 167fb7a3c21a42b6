/*
 * Checks the stored bot lists by a round trip through a database: values are added, loaded back in
 * table order and deleted by the id a load returned. Values keeps only the text of the loaded
 * rows, so its comparisons cover content and order. A test that needs ids loads the rows itself.
 */
#include "bot/BotListStore.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EmptyDatabaseTest.h"

namespace bot {
namespace {

class BotListStoreTest : public EmptyDatabaseTest {
 protected:
  std::vector<std::wstring> Values(BotList list) {
    std::vector<BotListRow> rows;
    EXPECT_TRUE(LoadBotList(list, connection, recordset, rows));
    std::vector<std::wstring> values;
    for (const auto& row : rows) values.push_back(row.value);
    return values;
  }
};

TEST_F(BotListStoreTest, ValuesAreStoredAsTypedInTableOrder) {
  for (const wchar_t* value : {L"Bad", L" o'neil ", L"100%", L"Bad"})
    EXPECT_TRUE(AddBotListValue(BotList::ForbiddenWords, connection, value));
  // The empty value is refused and leaves no row behind, as the four values compared next show.
  EXPECT_FALSE(AddBotListValue(BotList::ForbiddenWords, connection, L""));
  EXPECT_EQ(Values(BotList::ForbiddenWords), (std::vector<std::wstring>{L"Bad", L" o'neil ", L"100%", L"Bad"}));
  EXPECT_TRUE(Values(BotList::FriendNicks).empty());
}

TEST_F(BotListStoreTest, ADeleteRemovesTheChosenRowOnly) {
  for (const wchar_t* value : {L"x%", L"xy", L"X%", L"it's"}) AddBotListValue(BotList::AutoDotNicks, connection, value);
  std::vector<BotListRow> rows;
  ASSERT_TRUE(LoadBotList(BotList::AutoDotNicks, connection, recordset, rows));
  ASSERT_EQ(rows.size(), 4u);
  // Read as a pattern, x% would also cover xy and X%, so the row goes by its id. The ids of one
  // load stay usable after the first delete.
  EXPECT_TRUE(DeleteBotListRow(BotList::AutoDotNicks, connection, rows[0].id));
  EXPECT_TRUE(DeleteBotListRow(BotList::AutoDotNicks, connection, rows[3].id));
  EXPECT_EQ(Values(BotList::AutoDotNicks), (std::vector<std::wstring>{L"xy", L"X%"}));
}

TEST_F(BotListStoreTest, EachListHasItsOwnTable) {
  AddBotListValue(BotList::AutoKickNicks, connection, L"k");
  AddBotListValue(BotList::FriendNicks, connection, L"f");
  EXPECT_EQ(Values(BotList::AutoKickNicks), std::vector<std::wstring>{L"k"});
  EXPECT_EQ(Values(BotList::FriendNicks), std::vector<std::wstring>{L"f"});
  EXPECT_TRUE(Values(BotList::AutoDotNicks).empty());
}

}  // namespace
}  // namespace bot
