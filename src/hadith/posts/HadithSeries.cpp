/*
 * Composes a hadith series as texts with colouring steps; sending them is the caller's work.
 * HadithSeries puts the hadith's own posts first and appends the takhrij posts on request. Steps
 * are applied in order, so each post colours its whole text first and single words after; the
 * other way round the base colour would cover the words.
 */
#include "hadith/posts/HadithSeries.h"

#include "bridge/richtext/MarkSafeCut.h"
#include "hadith/HadithTexts.h"
#include "hadith/posts/TimedPostTexts.h"

namespace hadith {
namespace {

TimedPost MarkedPost(std::wstring text, const wchar_t* marker) {
  return {std::move(text), {Whole(kBlack), Word(marker, kBlue)}};
}

TimedPost Header() { return {kTakhrijHeader, {Whole(kBlue)}}; }

TimedPost SourceLine(const HadithFields& f) {
  std::wstring line = std::wstring(hadith::kSourceCaption) + L" " + f.source;
  // An empty chapter drops the kitab as well, even when the kitab is known.
  if (!f.chapter.empty())
    line += L" -  " + std::wstring(kKitabPiece) + L" " + f.kitab + L" - " + hadith::kChapterCaption + L" " + f.chapter;
  return {line, {Whole(kBlue), Word(kSourceWord, kRed), Word(kKitabWord, kRed), Word(kChapterWord, kRed)}};
}

TimedPost GraderLine(const HadithFields& f) {
  std::wstring line = L" [ " + std::wstring(hadith::kGraderCaption) + L" " + f.grader + L"]";
  if (f.narrator.empty())
    line += L" [ " + f.number + L":" + hadith::kNumberCaption + L" ] ";
  else
    line += L" [ " + std::wstring(kNarratorPiece) + f.narrator + L"]" + L" [ " + hadith::kNumberCaption + L":" + f.number +
            L" ] ";
  // The number's own step comes last so its digits end black; an empty number colours nothing.
  return {line,
          {Whole(kBlue), Word(kGraderWord, kRed), Word(kNarratorWord, kRed), Word(kNumberWord, kRed),
           Word(f.number, kBlack)}};
}

TimedPost GradeLine(const HadithFields& f) {
  return {std::wstring(hadith::kGradeCaption) + L" " + f.grade, {Whole(kBlue), Word(kGradeWord, kRed)}};
}

}  // namespace

std::vector<TimedPost> HadithTextPosts(const std::wstring& text, const std::wstring& selection) {
  // A selection is not measured against kHadithPostLimit.
  if (!selection.empty()) return {MarkedPost(kHadithMarker + (L"[" + selection + L"]"), kHadithMarker)};
  std::wstring whole = kHadithMarker + (L"[" + text + L"]");
  // The limit counts the marker and both brackets, 10 characters here: a text of 380 still fits
  // one post, 381 makes two.
  if (whole.size() <= kHadithPostLimit) return {MarkedPost(whole, kHadithMarker)};
  std::size_t cut = bridge::MarkSafeCut(whole, kHadithPostLimit);
  // The rest runs up to the closing bracket, which the continuation closes itself; a cut that stepped back
  // over marks moves their letter over, so no character is posted twice.
  std::wstring rest = whole.substr(cut, whole.size() - 1 - cut);
  // With 500 characters cut at 390, the first post ends without a bracket and the rest is 500 - 1
  // - 390 = 109 characters.
  return {MarkedPost(whole.substr(0, cut), kHadithMarker),
          MarkedPost(kHadithRestMarker + (L"[" + rest + L"]"), kHadithRestMarker)};
}

std::vector<TimedPost> TakhrijPosts(const HadithFields& fields) {
  return {Header(), SourceLine(fields), GraderLine(fields), GradeLine(fields), Header()};
}

std::vector<TimedPost> HadithSeries(const HadithFields& fields) {
  std::vector<TimedPost> posts = HadithTextPosts(fields.text, fields.selection);
  if (fields.postTakhrij)
    for (TimedPost& post : TakhrijPosts(fields)) posts.push_back(std::move(post));
  return posts;
}

}  // namespace hadith
