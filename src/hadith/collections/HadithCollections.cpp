/*
 * Holds the constant tables of the source and graded collections and finds an entry in them by
 * exact title or by chooser position. The lookups return pointers into these tables, which last as
 * long as the program, so callers may keep them and must not free them. The order of the rows
 * carries meaning: chooser entries and graded titles are matched to them by index.
 */
#include "hadith/collections/HadithCollections.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "hadith/HadithTexts.h"

namespace hadith {
namespace {

// Row order is chooser order from entry 2 on, so a row moved here changes what an entry opens: b8
// stands before b7 and is therefore entry 8, while b7 is entry 9.
constexpr SourceCollection kSources[] = {
    {kTitleB1, L"b1", L"bb1", nullptr, L"ch1", kGradeB1, kCompilerB1, kCommentaryB1, kTitleB1},
    {kTitleM1, L"m1", L"mm1", nullptr, L"ch2", kGradeM1, kCompilerM1, kCommentaryM1, kTitleM1},
    {kTitleB3, L"b3", L"bb3", L"c1", L"ch3", L"", GraderNameA, kCommentaryB3, kTitleB3},
    {kTitleB4, L"b4", L"bb4", L"c2", L"ch4", L"", GraderNameA, kCommentaryB4, kTitleB4},
    {kTitleB5, L"b5", L"bb5", L"c3", L"ch5", L"", GraderNameA, kCommentaryB5, kTitleB5},
    {kTitleB6, L"b6", L"bb6", L"c4", L"ch6", L"", GraderNameA, kCommentaryB6, kTitleB6},
    {kTitleB8, L"b8", L"bb8", nullptr, nullptr, L"", L"", L"", kTitleB8},
    {kTitleB7, L"b7", L"bb7", nullptr, L"ch7", L"", L"", kCommentaryB7, kTitleB7},
    {kTitleB9, L"b9", L"bb9", L"c5", nullptr, L"", GraderNameB, L"", kSourceCaptionB9},
};

constexpr const wchar_t* kGradedTables[] = {L"c1", L"c2",  L"c3",  L"c4",  L"c5",  L"c6",  L"c7",
                                            L"c8", L"c9", L"c10", L"c11", L"c12", L"c13", L"c14"};
// Tables and titles are paired by index, so a table added without its title stops the build.
static_assert(std::size(kGradedTables) == std::size(kGradedTitles));

constexpr auto kGraded = [] {
  std::array<GradedCollection, std::size(kGradedTables)> graded{};
  for (size_t i = 0; i < graded.size(); ++i)
    graded[i] = {kGradedTables[i], kGradedTitles[i], i == 4 ? GraderNameB : GraderNameA};
  return graded;
}();

}  // namespace

std::span<const GradedCollection> GradedCollections() { return kGraded; }

const SourceCollection* SourceCollectionTitled(std::wstring_view text) {
  auto found = std::ranges::find_if(kSources, [&](const SourceCollection& c) { return text == c.title; });
  return found == std::end(kSources) ? nullptr : &*found;
}

const GradedCollection* GradedCollectionTitled(std::wstring_view text) {
  auto found = std::ranges::find_if(kGraded, [&](const GradedCollection& c) { return text == c.title; });
  return found == kGraded.end() ? nullptr : &*found;
}

const SourceCollection* SourceCollectionOfEntry(int entry) {
  // Entry 1 is the graded books and has no row here, so entry 2 maps to index 0 and entry 10 to
  // index 8.
  return entry >= 2 && entry <= 10 ? &kSources[entry - 2] : nullptr;
}

}  // namespace hadith
