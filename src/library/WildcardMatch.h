#pragma once
// The wildcard match of the index searches over a whole text: "*" any run of characters, "?" any one
// character, "#" any one digit, "[list]" one character of the list (ranges such as "a-z" allowed) and "[!list]"
// one character not in it. Characters are compared exactly. A "[" without a closing "]" stands for itself.
#include <string>
#include <string_view>

namespace library {

bool WildcardMatch(std::wstring_view text, std::wstring_view pattern);

// False for a pattern with a "[" that no "]" closes; searches that take such a word as no pattern at all ask
// this before matching.
bool WildcardPatternValid(std::wstring_view pattern);

// Upper case of the Latin letters (ASCII and Latin-1); every other character stays, so Arabic is compared as is.
std::wstring UpperLatin(std::wstring_view text);

}  // namespace library
