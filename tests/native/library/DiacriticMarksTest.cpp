#include <gtest/gtest.h>

#include "library/DiacriticMarks.h"

namespace library {
namespace {

TEST(StripVowelMarksTest, TheEightMarksGoEverythingElseStays) {
  // A shadda and a fatha on one letter, a sukun, tanween, a tatweel and a dagger alif.
  EXPECT_EQ(StripVowelMarks(L"مُحَمَّدٌ"), L"محمد");
  EXPECT_EQ(StripVowelMarks(L"اللّٰهُ"), L"الل\u0670ه");
  EXPECT_EQ(StripVowelMarks(L"كِتـــاباً قُلْ"), L"كتـــابا قل");
  EXPECT_EQ(StripVowelMarks(L"no marks (here)"), L"no marks (here)");
  EXPECT_EQ(StripVowelMarks(L""), L"");
}

}  // namespace
}  // namespace library
