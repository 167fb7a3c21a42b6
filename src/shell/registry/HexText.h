#pragma once
// Binary registry data as hex text: two hex digits per byte. Bytes travel as a std::string, one char per byte.

#include <optional>
#include <string>

namespace shell {

// Upper-case digit pairs, each preceded by a blank: {0, 10, 255} gives " 00 0A FF".
std::wstring BytesToHexText(const std::string& bytes);

// Digit pairs with or without blanks, either case. A trailing lone digit is a byte of its own ("ABC" gives
// 0xAB 0x0C). Empty or blank text gives no bytes; any other character gives nullopt.
std::optional<std::string> HexTextToBytes(const std::wstring& hexText);

// The value of one hex digit of either case, -1 for any other character.
int HexDigitValue(wchar_t c);

// True when the text, blanks removed, is not empty and holds only hex digits.
bool IsHexText(const std::wstring& hexText);

}  // namespace shell
