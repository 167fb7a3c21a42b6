#pragma once
// The posts of one timed hadith series: the hadith (one post, or two when long) and its five takhrij lines,
// each with the colours it is given. No windows.h here.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace hadith {

inline constexpr std::int32_t kBlack = 0, kRed = 255, kBlue = 0xFF0000;

// One colouring step on a post's text: a range from start (to the end when length is npos), or every
// occurrence of word, letter case ignored (an empty word colours nothing).
struct ColourStep {
  std::size_t start = 0;
  std::size_t length = std::wstring::npos;
  std::wstring word;
  std::int32_t colour = kBlack;
  bool operator==(const ColourStep&) const = default;
};

inline ColourStep Whole(std::int32_t colour) { return {0, std::wstring::npos, {}, colour}; }
inline ColourStep Range(std::size_t start, std::size_t length, std::int32_t colour) { return {start, length, {}, colour}; }
inline ColourStep Word(std::wstring word, std::int32_t colour) { return {0, std::wstring::npos, std::move(word), colour}; }

struct TimedPost {
  std::wstring text;
  std::vector<ColourStep> colours;  // applied in order
};

// The hadith view as a series reads it when it starts (its captions are fixed texts).
struct HadithFields {
  std::wstring text, selection;
  std::wstring source, kitab, chapter, grader, number, narrator, grade;
  bool postTakhrij = false;
};

// A composed hadith text longer than this goes out in two posts.
inline constexpr std::size_t kHadithPostLimit = 390;

// The hadith posts: the selection alone when there is one, else the whole text, cut after kHadithPostLimit
// characters (never between a letter and its marks), the rest after "[تتمةالحديث]".
std::vector<TimedPost> HadithTextPosts(const std::wstring& text, const std::wstring& selection);

// The five takhrij posts: header, source line, grader line, grade line, header.
std::vector<TimedPost> TakhrijPosts(const HadithFields& fields);

// The whole series: the hadith posts, then the takhrij posts when they are asked for.
std::vector<TimedPost> HadithSeries(const HadithFields& fields);

}  // namespace hadith
