#pragma once
// The entries of the converter window's lists, in the order each list shows them.

#include <span>

namespace media {

std::span<const wchar_t* const> VideoCodecEntries();    // Combo2
std::span<const wchar_t* const> AudioCodecEntries();    // Combo4
std::span<const wchar_t* const> VideoBitrateEntries();  // Combo3
std::span<const wchar_t* const> FrameRateEntries();     // Combo7
std::span<const wchar_t* const> FrameSizeEntries();     // Combo8
std::span<const wchar_t* const> AudioBitrateEntries();  // Combo5
std::span<const wchar_t* const> SampleRateEntries();    // Combo6
std::span<const wchar_t* const> ExtensionEntries();     // Combo9

}  // namespace media
