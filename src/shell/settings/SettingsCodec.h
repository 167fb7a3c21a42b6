#pragma once
// How control values are stored as setting texts. A decoder gets the control's current value and returns it
// unchanged when the stored text does not convert, so a bad or missing key leaves the control as it was.
// Texts and captions are stored unchanged and need no codec.

#include <cstdint>
#include <string>

namespace shell {

// Check boxes: "0" unchecked, "1" checked, "2" greyed.
std::wstring EncodeCheckBox(int value);
int DecodeCheckBox(const std::wstring& stored, int current);

// Option buttons: "True"/"False"; a stored number also reads, 0 as false and any other as true.
std::wstring EncodeOption(bool selected);
bool DecodeOption(const std::wstring& stored, bool current);

// Slider positions and colours (0xBBGGRR, negative for system colours): signed 32-bit decimal integers.
std::wstring EncodeInteger(std::int32_t value);
std::int32_t DecodeInteger(const std::wstring& stored, std::int32_t current);

}  // namespace shell
