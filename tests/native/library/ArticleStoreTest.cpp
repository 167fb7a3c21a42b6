// The article editor's store: every change by id, whole or not at all; gid always equal to id.
#include "library/ArticleStore.h"

#include <sqlite3.h>

#include "LibraryFixture.h"

namespace library {
namespace {

// Each test changes a private copy of the database. The store is built on the connection before
// SetUp opens it, so it can use the connection only once a test calls it.
class ArticleStoreTest : public testing::LibraryFixture {
 protected:
  void SetUp() override { Open(true); }
  // Runs a query that yields a single number, on the store's own connection. It would therefore
  // also see rows of a change that was left open.
  std::int64_t Count(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(connection.Handle(), sql, -1, &statement, nullptr);
    sqlite3_step(statement);
    std::int64_t n = sqlite3_column_int64(statement, 0);
    sqlite3_finalize(statement);
    return n;
  }
  ArticleStore store{connection};
};

TEST_F(ArticleStoreTest, ANewTopicsGidIsItsIdPastSixteenBits) {
  // Id 40000 lies above 32767, the largest signed 16-bit number, so the next topic's gid would
  // differ from its id if it were cut to 16 bits.
  ASSERT_TRUE(connection.Execute(db::Sql(L"INSERT INTO TB1 (id, gid, gtext) VALUES (40000, 40000, 'x')")));
  ASSERT_TRUE(store.AddTopic(L"موضوع جديد"));
  auto topics = store.Topics();
  ASSERT_TRUE(topics);
  const Topic& added = topics->back();
  EXPECT_EQ(added.title, L"موضوع جديد");
  EXPECT_GT(added.id, 40000);
  EXPECT_EQ(added.gid, added.id);
}

TEST_F(ArticleStoreTest, DeletingATopicTakesItsArticlesOnly) {
  // As a pattern "%" would match every title. Counts that fall by exactly one show that the topic
  // and its article are chosen by id.
  ASSERT_TRUE(store.AddTopic(L"%"));
  auto topics = store.Topics();
  const Topic percent = topics->back();
  ASSERT_TRUE(store.AddArticle(percent.gid, L"مقالة", L"نص"));
  const auto before = Count("SELECT count(*) FROM TB2");
  const auto topicsBefore = Count("SELECT count(*) FROM TB1");
  ASSERT_TRUE(store.DeleteTopic(percent.id));
  EXPECT_EQ(Count("SELECT count(*) FROM TB1"), topicsBefore - 1);
  EXPECT_EQ(Count("SELECT count(*) FROM TB2"), before - 1);
  EXPECT_FALSE(store.DeleteTopic(percent.id)) << "a topic that is gone deletes nothing";
}

TEST_F(ArticleStoreTest, SameTitledArticlesAreChangedByTheirIds) {
  // The sample holds two articles titled alike, ids 2 and 3.
  auto second = store.ArticleById(2), third = store.ArticleById(3);
  ASSERT_TRUE(second && third);
  ASSERT_EQ(second->title, third->title);
  // Only the id tells articles 2 and 3 apart. The edit must leave 2 as it was and keep the line
  // break in the new text.
  ASSERT_TRUE(store.EditArticle(3, 1, L"عنوان آخر", L"نص\r\nجديد"));
  EXPECT_EQ(store.ArticleById(2)->title, second->title);
  EXPECT_EQ(store.ArticleById(3)->title, L"عنوان آخر");
  EXPECT_EQ(store.ArticleById(3)->text, L"نص\r\nجديد");
  ASSERT_TRUE(store.DeleteArticle(2));
  EXPECT_FALSE(store.ArticleById(2));
  EXPECT_TRUE(store.ArticleById(3));
}

TEST_F(ArticleStoreTest, AFailedStoreLeavesNoPendingRow) {
  const auto before = Count("SELECT count(*) FROM TB1");
  // The trigger refuses updates but lets inserts through, so AddTopic fails halfway: its row is
  // in, and setting the gid is refused.
  ASSERT_TRUE(connection.Execute(db::Sql(
      L"CREATE TRIGGER refuse BEFORE UPDATE ON TB1 BEGIN SELECT RAISE(ABORT, 'refused'); END")));
  EXPECT_FALSE(store.AddTopic(L"لن يضاف"));
  EXPECT_EQ(Count("SELECT count(*) FROM TB1"), before) << "the insert went back with the failed gid";
  ASSERT_TRUE(connection.Execute(db::Sql(L"DROP TRIGGER refuse")));
  EXPECT_TRUE(store.AddTopic(L"يضاف")) << "nothing is left open for the next change";
  // In SQL an update that matches no row is not an error, so the store has to report an unknown id
  // as a failure itself.
  EXPECT_FALSE(store.EditArticle(999999, 1, L"t", L"x")) << "no such article";
  EXPECT_FALSE(store.RenameTopic(999999, L"t"));
}

TEST_F(ArticleStoreTest, ArticlesOfATopicInTableOrder) {
  auto articles = store.Articles(2);
  ASSERT_TRUE(articles);
  ASSERT_EQ(articles->size(), 3u);
  EXPECT_EQ((*articles)[0].id, 3);
  EXPECT_EQ((*articles)[1].text, L"") << "a Null text reads empty";
}

}  // namespace
}  // namespace library
