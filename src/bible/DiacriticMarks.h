#pragma once
// The Arabic vowel marks the display switches take out of a shown text.
#include <string>
#include <string_view>

namespace bible {

// text without sukun, fatha, fathatan, kasra, kasratan, damma, dammatan and shadda; every other character,
// the tatweel among them, stays.
std::wstring StripVowelMarks(std::wstring_view text);

}  // namespace bible
