/*
 * Checks the header and excerpt posts made for a commentary, both their text and their ordered
 * colour steps.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hadith/posts/CommentaryExcerpt.h"
#include "hadith/posts/HadithViewReader.h"

using namespace hadith;

namespace {

// The 34 characters are 3 dashes, a 28-character title and 3 dashes, so the closing dashes start
// at 31.
TEST(CommentaryExcerptTest, TheHeaderIsTheFirstCommentaryTitleBetweenDashesInBlue) {
  TimedPost header = CommentaryHeaderPost();
  EXPECT_EQ(header.text.size(), 34u);
  EXPECT_EQ(header.text.substr(0, 3), L"---");
  EXPECT_EQ(header.text.substr(31), L"---");
  EXPECT_EQ(header.colours, std::vector<ColourStep>{Whole(kBlue)});
}

// A pair vanishes without leaving a space; a lone \r or \n stays. The black range is 0 to 500 even
// for this short text.
TEST(CommentaryExcerptTest, LineBreakPairsGoAndOnlyTheFirst500CharactersAreBlack) {
  TimedPost post = CommentaryExcerptPost(L"سطر\r\nثان\rثالث\nرابع");
  EXPECT_EQ(post.text, L"سطرثان\rثالث\nرابع");
  EXPECT_EQ(post.colours,
            (std::vector<ColourStep>{Whole(kBlue), Range(0, 500, kBlack)}));
}

}  // namespace

namespace {

// An existing pair is not doubled.
TEST(CommentaryExcerptTest, ABoxsParagraphEndsReadAsLineBreakPairs) {
  EXPECT_EQ(ParagraphEndsAsCrLf(L"a\rb\r\nc\r"), L"a\r\nb\r\nc\r\n");
  EXPECT_EQ(CommentaryExcerptPost(ParagraphEndsAsCrLf(L"سطر\rثان")).text, L"سطرثان");
}

}  // namespace
