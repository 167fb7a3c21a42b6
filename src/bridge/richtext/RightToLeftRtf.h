#pragma once
#include <string>
#include <string_view>

namespace bridge {

// The RTF with every left-to-right run and paragraph mark ("\ltrch", "\ltrpar") turned right to left.
// Only control words change: text that merely spells them (an escaped "\\ltrch") stays as it was.
std::string TurnRightToLeft(std::string_view rtf);

}  // namespace bridge
