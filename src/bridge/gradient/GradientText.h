#pragma once
// Gradient colouring of a plain text as tagged text: colour tags in front of about five pieces of the text.
#include <cstdint>
#include <string>

namespace bridge {

// The colour in upper-case hexadecimal, zero-filled on the left to six digits; wider values keep all digits.
std::wstring PadHex6(std::int32_t colour);

// Reads the last 8 characters as hexadecimal; a character that is no hexadecimal digit counts 0.
std::int64_t HexToNumber(std::wstring_view digits);

// Splits the text into pieces whose colours run from the first red/green/blue to the second.
std::wstring BuildGradientTags(int red1, int green1, int blue1, int red2, int green2, int blue2,
                               std::wstring_view text);

// Colours are 0xBBGGRR. Every "<" of the text is written escaped, so the tag reader sees only the tags
// written here and the text comes back exactly as given.
std::wstring MakeGradientText(std::int32_t colour1, std::int32_t colour2, std::wstring_view text);

}  // namespace bridge
