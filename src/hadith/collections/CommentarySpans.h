#pragma once
// Where the commentary boxes colour their text red. Positions are 0-based characters of the box's plain text.
#include <string_view>
#include <vector>

namespace hadith {

struct TextSpan {
  int start = 0;
  int length = 0;
  bool operator==(const TextSpan&) const = default;
};

struct CommentaryMarks {
  // From each "#" through the first "@" after it, both included; the next search starts at that "@".
  std::vector<TextSpan> spans;
  // Every "#" and "@", to be removed once the spans are coloured: none when a "#" has no "@" after it, and then
  // the spans found before that "#" are all there is.
  std::vector<int> markers;
};
CommentaryMarks FindCommentaryMarks(std::wstring_view text);

// From each "(" through the first ")" after it, both included, or through the last character when none follows
// (which ends the scan); the next search starts at that ")".
std::vector<TextSpan> FindBracketSpans(std::wstring_view text);

}  // namespace hadith
