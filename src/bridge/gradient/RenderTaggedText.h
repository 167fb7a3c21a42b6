#pragma once
#include <string_view>

#include "ui/RichTextBox.h"

namespace bridge {

// Replaces the box's content with the tagged text's characters in the formatting its tags give them, on a
// base of Arial 10 points, black, no styles; the caret ends after the last character. Returns false when a
// "<" has no ">" after it: the characters before it stay in the box and the caller decides.
[[nodiscard]] bool RenderTaggedText(tovimo::ui::RichTextBox& box, std::wstring_view tagged);

}  // namespace bridge
