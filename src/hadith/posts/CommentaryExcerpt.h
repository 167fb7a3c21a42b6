#pragma once
// The posts of a timed commentary excerpt: a fixed header, the excerpt, the header again. No windows.h here.
#include <string>

#include "hadith/posts/HadithSeries.h"

namespace hadith {

// Only this many characters of an excerpt are black; the rest keeps the header's blue.
inline constexpr std::size_t kExcerptBlackLength = 500;

// "---" + the first source collection's commentary title + "---", blue.
TimedPost CommentaryHeaderPost();

// The selection without its CR LF pairs, in one post however long.
TimedPost CommentaryExcerptPost(const std::wstring& selection);

}  // namespace hadith
