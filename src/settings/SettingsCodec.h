#pragma once
// How control values are stored as setting texts. A decoder gives nullopt for a text that does not convert;
// the caller then keeps the control's value, so a bad or missing key leaves the control as it was.
// Texts and captions are stored unchanged and need no codec.

#include <cstdint>
#include <optional>
#include <string>

namespace settings {

// Check boxes ("0" unchecked, "1" checked, "2" greyed), slider positions and colours (0xBBGGRR, negative for
// system colours) are written as decimal integers.
std::wstring EncodeInteger(std::int32_t value);
// A check box takes 0, 1 or 2; any other number or text does not convert.
std::optional<int> DecodeCheckBox(const std::wstring& text);
std::optional<std::int32_t> DecodeInt32(const std::wstring& text);

// Option buttons: "True"/"False"; a stored number also reads, 0 as false and any other as true.
std::wstring EncodeOption(bool selected);
std::optional<bool> DecodeOption(const std::wstring& text);

}  // namespace settings
