#pragma once
// The chat client's emoticon codes, which the client may show as pictures: a short name in brackets ("(F)",
// "(di)", "(@msn)") or a face (":)", ":-@", "8-)"). They are known by their form, not by a list: the client's
// list is the client's, and the user types codes of his own into greetings and saved texts.
#include <string>
#include <string_view>

namespace bridge {

// The length of the code at text's start, 0 when none starts there.
std::size_t CodeLength(std::wstring_view text);

}  // namespace bridge
