#pragma once
// The recorder's status lines: one round of queries to the capture device, each line ending in CR LF.
#include <optional>
#include <string>

#include "media/MciSender.h"

namespace media {

// A reply read as a number and written back in decimal with a blank in the place of the sign (" 1000",
// "-5"); nothing when the text is not a number.
std::optional<std::wstring> NumberForm(const std::wstring& reply);

// Queries length (milliseconds, then bytes), channels, bits per sample and bytes per second. The queries share
// one reply, empty at the start: a refused query leaves the previous reply. Leaves the time format in bytes.
std::wstring RecorderStatusText(MciSender& sender);

}  // namespace media
