#pragma once
// The style of one part of a post, as a sender reads it from the presets.
#include <cstdint>
#include <string>

#include "posting/styles/PostStyleValues.h"

namespace posting {

struct PostStyle {
  std::int32_t colour = 0;  // 0xBBGGRR
  std::wstring sizeText;    // sizes the part only when it reads 8, 10 or 12
  bool bold = false;
  bool italic = false;
  bool underline = false;
};

// Each preset with the controls of its frame. A sender that the presets size otherwise (the verse number
// takes the verse frame's size xpSpin1) sets sizeText itself.
PostStyle SuraNameStyle(const PostStyleValues& values);     // Picture1, xpSpin4, Check1/3/2
PostStyle VerseNumberStyle(const PostStyleValues& values);  // Picture2, xpSpin2, Check4/6/5
PostStyle VerseTextStyle(const PostStyleValues& values);    // Picture3, xpSpin1, Check8/7/9
// The tafsir and Bible presets have three colours and one size and style for the whole post; the style's
// colour is the first, the other two are read below.
PostStyle TafsirStyle(const PostStyleValues& values);  // TafsirTitleColour, xpSpin3, Check10/12/11
std::int32_t TafsirTitleColour(const PostStyleValues& values);
std::int32_t TafsirReferenceColour(const PostStyleValues& values);
std::int32_t TafsirPassageColour();
PostStyle BibleVerseStyle(const PostStyleValues& values);  // BibleTranslationColour, xpSpin5, Check13/15/14
std::int32_t BibleTranslationColour(const PostStyleValues& values);
std::int32_t BibleReferenceColour(const PostStyleValues& values);
std::int32_t BibleTextColour(const PostStyleValues& values);

}  // namespace posting
