/*
 * Applies a style to the current selection, so the caller selects first; an unreadable size text
 * skips only the size.
 */
#include "posting/styles/ApplyPostStyle.h"

namespace posting {

void ApplyPostStyle(tovimo::ui::RichTextBox& box, const PostStyle& style) {
  box.SetSelColor(static_cast<COLORREF>(style.colour));
  if (const auto size = PostStyleSize(style.sizeText)) box.SetSelFontSize(*size);
  box.SetSelBold(style.bold);
  box.SetSelItalic(style.italic);
  box.SetSelUnderline(style.underline);
}

}  // namespace posting
