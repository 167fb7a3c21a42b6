#include "quran/VersePieces.h"

#include <gtest/gtest.h>

namespace quran {
namespace {

TEST(VersePiecesTest, PiecesOfEachLayout) {
  const VersePieces current = CurrentVersePieces(L"البقرة", L"255", L"a\r\nb\rc\nd");
  EXPECT_EQ(current.sura, L"[البقرة");
  EXPECT_EQ(current.number, L":255]");
  EXPECT_EQ(current.verse, L"[ab\rc\nd]");
  const VersePieces first = VerseTextFirstPieces(L"S", L"5", L"v\r\n");
  EXPECT_EQ(first.verse + first.number + first.sura, L"{v}[5][S]");
  const VersePieces translation = TranslationPieces(L"S", L"5", L"T\r\nU");
  EXPECT_EQ(translation.verse + translation.number + translation.sura, L"[T\r\nU][5][S]");
}

TEST(VersePiecesTest, SplitAtFourHundredCharacters) {
  EXPECT_FALSE(SplitVersePost(std::wstring(400, L'x')));
  const std::wstring post = L"[" + std::wstring(398, L'x') + L"y]";  // 401 characters
  const auto split = SplitVersePost(post);
  ASSERT_TRUE(split);
  EXPECT_EQ(split->first, post.substr(0, 400));
  EXPECT_EQ(split->first.back(), L'y');
  EXPECT_EQ(split->second, L"[]");
  const auto long_ = SplitVersePost(std::wstring(1000, L'z') + L"]");
  ASSERT_TRUE(long_);
  EXPECT_EQ(long_->second.size(), 602u);
  EXPECT_EQ(long_->second.back(), L']');
}

// Marks after the cut go over with their letter, whichever of the script's marks they are.
TEST(VersePiecesTest, SplitKeepsALetterWithItsMarks) {
  for (const std::wstring marks : {L"\u064F", L"\u0651\u064E", L"\u06E1", L"\u0670", L"\u06DA", L"\u0653", L"\u06ED"}) {
    const std::wstring post = std::wstring(399, L'x') + L"\u0647" + marks + L"\u0645]";
    const auto split = SplitVersePost(post);
    ASSERT_TRUE(split);
    EXPECT_EQ(split->first, std::wstring(399, L'x'));
    EXPECT_EQ(split->second, L"[\u0647" + marks + L"\u0645]");
  }
  // A letter whose marks end at the limit stays whole in the first post.
  const std::wstring post = std::wstring(398, L'x') + L"\u0647\u064F\u0645]";
  EXPECT_EQ(SplitVersePost(post)->first, std::wstring(398, L'x') + L"\u0647\u064F");
  // Nothing but marks back to the start: the cut stays at the limit.
  const auto marks = SplitVersePost(std::wstring(500, L'\u064E'));
  ASSERT_TRUE(marks);
  EXPECT_EQ(marks->first.size(), 400u);
}

TEST(VersePiecesTest, TafsirPostHasABlankOnlyAfterTheSecondBracket) {
  const TafsirPost post = ComposeTafsirPost(L"T", L"S", L"7", L"p\r\nq");
  EXPECT_EQ(post.text, L"[T][ S:7][p\r\nq]");
  EXPECT_EQ(post.title, L"[T]");
  EXPECT_EQ(post.reference, L"[ S:7]");
  EXPECT_EQ(post.passage, L"[p\r\nq]");
}

}  // namespace
}  // namespace quran
