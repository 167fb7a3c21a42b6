#include "bridge/richtext/RichTextRoutines.h"

#include "bridge/richtext/RightToLeftRtf.h"
#include "bridge/richtext/WordSearch.h"

namespace bridge {
namespace {

int Length(const std::wstring& text) { return static_cast<int>(text.size()); }

}  // namespace

void SetTxt(RichTextBox& box, const std::wstring& text) {
  // The empty box's paragraph is made right to left before the text goes in, so that every paragraph of the
  // text inherits it and the control lays the text out once: each later change of a whole page's format
  // lays it out again, which Wine's control takes tens of milliseconds for.
  box.SetRtf("");
  box.SetSelAlignment(RichTextBox::Align::Right);
  box.SetSelRightToLeft(true);
  box.SetSelText(text);
  const std::string rtf = box.Rtf();
  if (const std::string turned = TurnRightToLeft(rtf); turned != rtf) {
    box.SetRtf(turned);
    SelectWholeText(box);
    box.SetSelAlignment(RichTextBox::Align::Right);
    box.SetSelRightToLeft(true);
  }
  box.SetSelStart(0);
}

void ColorWords(RichTextBox& box, const std::wstring& word, std::int32_t colour) {
  // Colouring leaves the text as it is, so one reading serves every search.
  for (std::size_t at : FindWordOccurrences(box.Text(), word)) {
    box.SetSelStart(static_cast<int>(at));
    box.SetSelLength(Length(word));
    box.SetSelColor(static_cast<COLORREF>(colour));
  }
}

void SelectWholeText(RichTextBox& box) {
  box.SetSelStart(0);
  box.SetSelLength(Length(box.Text()));
}

void AppendRichText(RichTextBox& destination, RichTextBox& source) {
  SelectWholeText(source);
  // RTF names a style only where it is on; a reader that starts from the format at the caret would carry
  // the previous piece's bold, italic or underline into this one.
  destination.SetSelBold(false);
  destination.SetSelItalic(false);
  destination.SetSelUnderline(false);
  destination.SetSelStrikeThru(false);
  destination.SetSelRtf(source.SelRtf());
  destination.SetSelStart(Length(destination.Text()));
}

}  // namespace bridge
