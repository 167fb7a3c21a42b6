#include "hadith/posts/CommentaryExcerpt.h"

#include "hadith/HadithTexts.h"
#include "quran/VersePieces.h"

namespace hadith {

TimedPost CommentaryHeaderPost() {
  return {L"---" + std::wstring(hadith::kCommentaryB1) + L"---", {Whole(kBlue)}};
}

TimedPost CommentaryExcerptPost(const std::wstring& selection) {
  // The box keeps the header's blue for replaced text: past the black part the excerpt stays blue.
  return {quran::RemoveLineBreaks(selection),
          {Whole(kBlue), Range(0, kExcerptBlackLength, kBlack)}};
}

}  // namespace hadith
