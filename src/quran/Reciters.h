#pragma once
// The reciters of ReciterChooser and the rewrite of a stored recitation address for one of them.
#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace quran {

struct Reciter {
  const wchar_t* displayName;  // the chooser's entry
  const wchar_t* folderKey;    // the part of an address that names the reciter's audio folder
};

inline constexpr std::size_t kReciterCount = 14;

// In the chooser's order. Entry 1 (index 0) is the default reciter: the stored addresses carry its key.
const std::array<Reciter, kReciterCount>& Reciters();

// The address for the reciter whose display name is reciterName: the stored one for the default reciter, the
// stored one with every occurrence of the default key replaced by the reciter's key for the others, and none for
// a name that is no reciter's (an empty chooser included).
std::optional<std::wstring> RecitationAddress(std::wstring_view storedAddress, std::wstring_view reciterName);

}  // namespace quran
