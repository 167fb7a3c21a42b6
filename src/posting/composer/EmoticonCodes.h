#pragma once
#include <optional>
#include <string_view>

namespace posting {

// The emoticon code that the bot tab's button with this index writes into the composer; none for a button
// that writes elsewhere or does something else.
std::optional<std::wstring_view> ComposerEmoticon(int buttonIndex);

}  // namespace posting
