#pragma once
// The Arabic vowel marks the book page's marks box takes out of the shown page.
#include <string>
#include <string_view>

namespace library {

// text without sukun, fatha, fathatan, kasra, kasratan, damma, dammatan and shadda; every other character,
// the tatweel among them, stays.
std::wstring StripVowelMarks(std::wstring_view text);

}  // namespace library
