#pragma once
// The routines every sender and display shares on rich-text boxes.
#include <cstdint>
#include <string>

#include "ui/RichTextBox.h"

namespace bridge {

using tovimo::ui::RichTextBox;

// Shows text as right-aligned, right-to-left paragraphs; the caret ends at the start, nothing selected.
void SetTxt(RichTextBox& box, const std::wstring& text);

// Gives every occurrence of word, letter case ignored, the colour (0xBBGGRR). Leaves the last one selected;
// with no occurrence the box and its selection stay as they were.
void ColorWords(RichTextBox& box, const std::wstring& word, std::int32_t colour);

// Selects the box's whole text, ready for one colour, size and style over a whole piece.
void SelectWholeText(RichTextBox& box);

// Appends source's content with its formatting at the end of destination; destination's caret ends at its end.
void AppendRichText(RichTextBox& destination, RichTextBox& source);

}  // namespace bridge
