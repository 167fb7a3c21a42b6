#pragma once
// Folds the variant forms of Arabic letters into one form and drops the short-vowel marks, so that a word
// typed one way is found in a page written another way. Pure: the same text always gives the same result,
// the result is never longer, and folding a folded text changes nothing.
#include <string>
#include <string_view>

namespace library {

std::wstring ReplaceString(std::wstring_view text);

}  // namespace library
