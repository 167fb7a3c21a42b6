#pragma once
// How the client shows a text it was handed (a post of the program's, or what the user sent from its input box):
// the same characters, except that each emoticon code may show as one picture, and a long text may be cut short,
// anywhere, once enough of it shows.
#include <cstddef>
#include <string_view>

namespace bridge {

// Whether shown is how the client shows text: the same characters, each emoticon code of text as the code or as
// one picture character, and shown perhaps ending early (the client's cut) after at least kShortestCut characters
// of text (not when mayBeCut is false). textWhole false: text is only the start of what was handed, and shown may
// go on. Paragraph ends of any kind are alike; those at either's end are not counted.
bool ShowsPost(std::wstring_view shown, std::wstring_view text, bool textWhole = true, bool mayBeCut = true);
// The client cuts no text shorter than this.
inline constexpr std::size_t kShortestCut = 64;

}  // namespace bridge
