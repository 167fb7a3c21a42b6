/*
 * Checks the letter folding that lets differently spelled Arabic words match. Variant letters
 * become one form, vowel marks and "~" are dropped, and other characters stay, including Latin
 * case and wildcards.
 */
#include "library/ReplaceString.h"

#include <gtest/gtest.h>

namespace library {
namespace {

TEST(ReplaceString, FoldsLettersAndDropsMarks) {
  struct Case {
    const wchar_t* text;
    const wchar_t* folded;
  } const cases[] = {
      {L"", L""},
      {L"مدرسه", L"مدرسة"},
      {L"مدرسة", L"مدرسة"},
      {L"هذه", L"ةذة"},
      {L"مُؤْمِنُونَ", L"مومنون"},
      {L"إِيمَانٌ", L"ايمان"},
      {L"سُئِلَ", L"سيل"},
      {L"مستشفى", L"مستشفي"},
      {L"قرأ", L"قرا"},
      {L"آمن", L"امن"},
      {L"كتــاب", L"كتــاب"},  // tatweel stays
      {L"~abc", L"abc"},
      {L"ABC abc", L"ABC abc"},
      {L"محمّد", L"محمد"},
      {L"ء ٱ ٰ 12 %_'", L"ء ٱ ٰ 12 %_'"},
      {L"ًٍَُِّْ", L""},
  };
  // Prints the code of the first character to identify a failing case; for the empty text that is
  // 0.
  for (const auto& c : cases) EXPECT_EQ(ReplaceString(c.text), c.folded) << static_cast<int>(c.text[0]);
}

// Folding text that is already folded must be harmless. Letters are replaced one for one and marks
// only removed, so the result is never longer than the input.
TEST(ReplaceString, FoldingTwiceChangesNothing) {
  const wchar_t* texts[] = {L"أَإِآهؤئى~ًٌٍَُِّْ", L"نص تجريبي: الصفحة 1 من الكتاب.", L"مُؤْمِنُونَ وإِيمَانٌ"};
  for (const wchar_t* text : texts) {
    std::wstring once = ReplaceString(text);
    EXPECT_EQ(ReplaceString(once), once);
    EXPECT_LE(once.size(), std::wstring(text).size());
  }
}

}  // namespace
}  // namespace library
