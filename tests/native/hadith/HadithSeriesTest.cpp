/*
 * Checks how a hadith's fields become a series of posts: the text, split in two when it is too
 * long, then five source lines when asked for. Helper texts of known length make the cut positions
 * computable, and the expected posts are built from the same marker constants. Colours are
 * compared as ordered lists of steps, the whole-text step first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hadith/posts/HadithSeries.h"
#include "hadith/posts/TimedPostTexts.h"

using namespace hadith;

namespace {

const std::wstring kMarker = kHadithMarker;
const std::wstring kRest = kHadithRestMarker;

std::vector<std::wstring> Texts(const std::vector<TimedPost>& posts) {
  std::vector<std::wstring> texts;
  for (const TimedPost& post : posts) texts.push_back(post.text);
  return texts;
}

// A hadith of n letters whose composed text has n + 10 characters.
std::wstring Letters(std::size_t n) {
  // The 20 code points from U+0627 on are all letters, with no combining marks, so the cut is not
  // shifted unless a test puts a mark in.
  std::wstring text;
  for (std::size_t i = 0; i < n; ++i) text += static_cast<wchar_t>(L'ا' + i % 20);
  return text;
}

// The marker and opening bracket take 9 characters, leaving 381 letters in the first post. With
// 380 letters the text is exactly 390 and stays whole; with 381 only the closing bracket passes
// the cut, so the second post holds empty brackets.
TEST(HadithSeriesTest, TheComposedTextIsCutAfter390Characters) {
  struct Case {
    std::size_t letters;
    std::vector<std::wstring> expected;
  };
  std::wstring h380 = Letters(380), h381 = Letters(381), h1000 = Letters(1000);
  for (const Case& c : std::vector<Case>{
           {380, {kMarker + L"[" + h380 + L"]"}},
           {381, {(kMarker + L"[" + h381 + L"]").substr(0, 390), kRest + L"[]"}},
           {1000, {kMarker + L"[" + h1000.substr(0, 381), kRest + L"[" + h1000.substr(381) + L"]"}},
       }) {
    std::vector<TimedPost> posts = HadithTextPosts(Letters(c.letters), L"");
    EXPECT_EQ(Texts(posts), c.expected) << c.letters;
  }
  std::vector<TimedPost> posts = HadithTextPosts(h1000, L"");
  EXPECT_EQ(posts[0].text.size(), 390u);
  // 1000 letters less the 381 in the first post leave 619, with a bracket on each side.
  EXPECT_EQ(posts[1].text.size(), kRest.size() + 1 + 619 + 1);
}

// A plain cut would start the second post with the shadda. It moves back over both marks and their
// letter, so the first post keeps 379 letters and the second begins with letter 379.
TEST(HadithSeriesTest, TheCutNeverPartsALetterFromItsMarks) {
  std::wstring hadith = Letters(1000);
  hadith[380] = 0x064E;  // a fatha on letter 379: composed positions 389 (letter) and 390 (mark)
  hadith[381] = 0x0651;  // and a shadda after it, at the cut's own place
  std::vector<TimedPost> posts = HadithTextPosts(hadith, L"");
  ASSERT_EQ(posts.size(), 2u);
  EXPECT_EQ(posts[0].text, kMarker + L"[" + hadith.substr(0, 379));
  EXPECT_EQ(posts[1].text, kRest + L"[" + hadith.substr(379) + L"]");
}

// The selection replaces the full text and is not cut, though 700 letters compose to 710
// characters.
TEST(HadithSeriesTest, ASelectionIsPostedAloneHoweverLong) {
  std::wstring selection = Letters(700);
  std::vector<TimedPost> posts = HadithTextPosts(Letters(1000), selection);
  EXPECT_EQ(Texts(posts), std::vector<std::wstring>{kMarker + L"[" + selection + L"]"});
}

TEST(HadithSeriesTest, HadithPostsAreBlackWithBlueMarkers) {
  std::vector<TimedPost> posts = HadithTextPosts(Letters(1000), L"");
  EXPECT_EQ(posts[0].colours, (std::vector<ColourStep>{Whole(kBlack), Word(kMarker, kBlue)}));
  EXPECT_EQ(posts[1].colours, (std::vector<ColourStep>{Whole(kBlack), Word(kRest, kBlue)}));
}

// Text, narrator and selection are left unset; tests that need them fill them in.
HadithFields Fields() {
  HadithFields f;
  f.source = L"صحيح البخاري";
  f.kitab = L"كتاب الإيمان";
  f.chapter = L"باب أمور الإيمان";
  f.grader = L"البخاري";
  f.number = L"9";
  f.grade = L"صحيح";
  f.postTakhrij = true;
  return f;
}

// The narrator decides the number's form: without one the number comes before its label, with one
// it follows two colons. An empty chapter drops the kitab from the source line too, although the
// kitab field is still set here. An empty number keeps its brackets and colons.
TEST(HadithSeriesTest, TakhrijLinesInTheirShortAndLongForms) {
  struct Case {
    const char* name;
    std::wstring chapter, narrator, number;
    std::wstring sourceLine, graderLine;
  };
  for (const Case& c : std::vector<Case>{
           {"chapter, no narrator", L"باب أمور الإيمان", L"", L"9",
            L"المصدر: صحيح البخاري -   كتاب:  كتاب الإيمان - باب: باب أمور الإيمان",
            L" [ المحقق: البخاري] [ 9:رقم الحديث: ] "},
           {"no chapter, narrator", L"", L"أبو هريرة", L"9", L"المصدر: صحيح البخاري",
            L" [ المحقق: البخاري] [ الراوي: أبو هريرة] [ رقم الحديث::9 ] "},
           {"empty number", L"", L"", L"", L"المصدر: صحيح البخاري", L" [ المحقق: البخاري] [ :رقم الحديث: ] "},
       }) {
    HadithFields f = Fields();
    f.chapter = c.chapter;
    f.narrator = c.narrator;
    f.number = c.number;
    EXPECT_EQ(Texts(TakhrijPosts(f)), (std::vector<std::wstring>{kTakhrijHeader, c.sourceLine, c.graderLine,
                                                                  L"الدرجة: صحيح", kTakhrijHeader}))
        << c.name;
  }
}

// The red steps do not depend on which fields are filled: the narrator word has its step although
// Fields sets no narrator. The number's black step comes last.
TEST(HadithSeriesTest, TakhrijColoursBlueWithRedWordsAndTheNumberBlack) {
  std::vector<TimedPost> posts = TakhrijPosts(Fields());
  ColourStep blue = Whole(kBlue);
  auto red = [](const wchar_t* word) { return Word(word, kRed); };
  EXPECT_EQ(posts[0].colours, std::vector<ColourStep>{blue});
  EXPECT_EQ(posts[1].colours,
            (std::vector<ColourStep>{blue, red(kSourceWord), red(kKitabWord), red(kChapterWord)}));
  EXPECT_EQ(posts[2].colours, (std::vector<ColourStep>{blue, red(kGraderWord), red(kNarratorWord),
                                                        red(kNumberWord), Word(L"9", kBlack)}));
  EXPECT_EQ(posts[3].colours, (std::vector<ColourStep>{blue, red(kGradeWord)}));
  EXPECT_EQ(posts[4].colours, std::vector<ColourStep>{blue});
}

// Seven posts are two for the cut text and five for the takhrij. A selection then wins over the
// text, which is still set, and leaves one post.
TEST(HadithSeriesTest, TheSeriesIsTheHadithPostsThenTheTakhrijWhenAsked) {
  HadithFields f = Fields();
  f.text = Letters(1000);
  EXPECT_EQ(HadithSeries(f).size(), 7u);
  f.postTakhrij = false;
  EXPECT_EQ(HadithSeries(f).size(), 2u);
  f.selection = L"قال";
  EXPECT_EQ(Texts(HadithSeries(f)), std::vector<std::wstring>{kMarker + L"[قال]"});
}

}  // namespace
