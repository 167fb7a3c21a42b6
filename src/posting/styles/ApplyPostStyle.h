#pragma once
#include "posting/styles/PostStyle.h"
#include "ui/RichTextBox.h"

namespace posting {

// Gives the box's selection the style: colour, bold, italic, underline, and the size when the style's size
// text reads 8, 10 or 12 (any other leaves the size as it was).
void ApplyPostStyle(tovimo::ui::RichTextBox& box, const PostStyle& style);

}  // namespace posting
