#pragma once
// RTF control words that turn a box's text to right-to-left reading.

namespace bridge {

inline constexpr char kLeftToRightRun[] = "\\ltrch";
inline constexpr char kRightToLeftRun[] = "\\rtlch";
inline constexpr char kLeftToRightParagraph[] = "\\ltrpar";
inline constexpr char kRightToLeftParagraph[] = "\\rtlpar";

}  // namespace bridge
