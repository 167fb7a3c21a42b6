/*
 * Checks how a typed line such as "jn 3 16" becomes a verse. FindBibleBook turns the first word
 * into an index in the list of short names, and ResolveReference uses that index with the chapter
 * and verse words to fetch the row from the database. A line is a reference only if that verse
 * exists, so ordinary talk gives nothing.
 */
#include <gtest/gtest.h>

#include "BibleFixture.h"
#include "bible/BibleData.h"
#include "bible/BibleReference.h"

namespace bible {
namespace {

TEST(FindBibleBookTest, FirstShortNameThatBeginsWithTheWordLetterCaseIgnored) {
  const std::vector<std::wstring> names = {L"Gn", L"Ex", L"Jn", L"Jon", L"1Jn"};
  EXPECT_EQ(FindBibleBook(names, L"gn"), 0);
  EXPECT_EQ(FindBibleBook(names, L"G"), 0);
  // List order decides between several matches: Jn at 2 comes before Jon at 3, and 1Jn does not
  // begin with J.
  EXPECT_EQ(FindBibleBook(names, L"J"), 2);
  EXPECT_EQ(FindBibleBook(names, L"JO"), 3);
  EXPECT_EQ(FindBibleBook(names, L"1j"), 4);
  EXPECT_EQ(FindBibleBook(names, L"Gnx"), -1);
  // An empty word begins every name, so it needs its own answer or it would find Genesis.
  EXPECT_EQ(FindBibleBook(names, L""), -1);
}

using ReferenceTest = testing::BibleFixture;

TEST_F(ReferenceTest, OnlyALineOfBookChapterAndAnExistingVerseIsAReference) {
  BibleData data(connection(), shared);
  std::vector<std::wstring> names, numbers;
  // Names and numbers are filled side by side, so one book index serves both lists.
  for (const BookRow& book : data.Books()) {
    names.push_back(book.shortName);
    numbers.push_back(book.number);
  }
  // Spaces around the line are dropped and words after the third ignored, but a double space
  // inside breaks the reference. Verses compare as text, so 0001 is not verse 1, and the Arabic
  // digit one is not 1.
  struct Case {
    const wchar_t* message;
    const wchar_t* book;  // nullptr: not a reference
    const wchar_t* chapter = nullptr;
    const wchar_t* verse = nullptr;
  } cases[] = {
      {L"gn 1 1", L"Gn", L"1", L"1"},
      {L"G 1 1", L"Gn", L"1", L"1"},
      {L"  jn 3 16  ", L"Jn", L"3", L"16"},
      {L"jn 3 16 is what I meant", L"Jn", L"3", L"16"},
      {L"Gn  1 1", nullptr},
      {L"Gn 1", nullptr},
      {L"", nullptr},
      {L"Gn x 1", nullptr},
      {L"Gn 1 999", nullptr},
      {L"Gn 1 0001", nullptr},
      {L"is it true", nullptr},
      {L"Gn 1 1' --", nullptr},
      {L"Zz 1 1", nullptr},
      {L"Gn 1 ١", nullptr},
  };
  for (const Case& c : cases) {
    auto found = ResolveReference(data, names, numbers, c.message, L"kelv");
    if (!c.book) {
      EXPECT_FALSE(found) << c.message;
      continue;
    }
    ASSERT_TRUE(found) << c.message;
    EXPECT_EQ(found->row.book, c.book) << c.message;
    EXPECT_EQ(found->row.chapter, c.chapter);
    EXPECT_EQ(found->row.verse, c.verse);
    EXPECT_EQ(names[static_cast<size_t>(found->bookIndex)], c.book);
    EXPECT_FALSE(found->row.text.empty());
  }
}

TEST_F(ReferenceTest, TheTextComesFromTheGivenColumn) {
  BibleData data(connection(), shared);
  const std::vector<std::wstring> names = {L"Gn"}, numbers = {L"1"};
  EXPECT_EQ(ResolveReference(data, names, numbers, L"gn 1 1", L"world")->row.text,
            L"Sample text (World English placeholder): Genesis 1:1");
  // Without a column the reference is still found, only its text is empty.
  EXPECT_EQ(ResolveReference(data, names, numbers, L"gn 1 1", std::nullopt)->row.text, L"");
}

}  // namespace
}  // namespace bible
