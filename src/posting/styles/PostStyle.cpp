/*
 * Picks each post part's colour, size text and toggles out of the presets by control number.
 * Nothing is checked or converted here; the size stays text until it is applied.
 */
#include "posting/styles/PostStyle.h"

namespace posting {
namespace {

// Controls by their window numbers (Picture1, xpSpin4, Check1 ...).
PostStyle FromControls(const PostStyleValues& v, int picture, int spin, int bold, int italic, int underline) {
  // Control numbers start at 1 and the arrays at 0, so a 0 would index out of bounds.
  // SuraNameStyle passes 1, 4, 1, 3, 2: swatches[0], sizeBoxes[3], then toggles[0], [2] and [1],
  // with italic before underline.
  return {v.swatches[picture - 1], v.sizeBoxes[spin - 1], v.toggles[bold - 1], v.toggles[italic - 1],
          v.toggles[underline - 1]};
}

}  // namespace

PostStyle SuraNameStyle(const PostStyleValues& v) { return FromControls(v, 1, 4, 1, 3, 2); }
PostStyle VerseNumberStyle(const PostStyleValues& v) { return FromControls(v, 2, 2, 4, 6, 5); }
PostStyle VerseTextStyle(const PostStyleValues& v) { return FromControls(v, 3, 1, 8, 7, 9); }
PostStyle TafsirStyle(const PostStyleValues& v) { return FromControls(v, 4, 3, 10, 12, 11); }
std::int32_t TafsirTitleColour(const PostStyleValues& v) { return v.swatches[3]; }
std::int32_t TafsirReferenceColour(const PostStyleValues& v) { return v.swatches[4]; }
std::int32_t TafsirPassageColour() { return kTafsirPassageColour; }
PostStyle BibleVerseStyle(const PostStyleValues& v) { return FromControls(v, 6, 5, 13, 15, 14); }
std::int32_t BibleTranslationColour(const PostStyleValues& v) { return v.swatches[5]; }
std::int32_t BibleReferenceColour(const PostStyleValues& v) { return v.swatches[6]; }
std::int32_t BibleTextColour(const PostStyleValues& v) { return v.swatches[7]; }

}  // namespace posting
