#include "bridge/richtext/RichTextRoutines.h"

#include <string_view>

#include "bridge/richtext/RichTextMarks.h"
#include "bridge/richtext/WordSearch.h"

namespace bridge {
namespace {

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

int Length(const std::wstring& text) { return static_cast<int>(text.size()); }

}  // namespace

void SetTxt(RichTextBox& box, const std::wstring& text) {
  box.SetRtf("");
  box.SetText(text);
  // Every run and paragraph is turned to read right to left.
  std::string rtf = box.Rtf();
  ReplaceAll(rtf, kLeftToRightRun, kRightToLeftRun);
  ReplaceAll(rtf, kLeftToRightParagraph, kRightToLeftParagraph);
  box.SetRtf(rtf);
  box.SetSelStart(0);
  box.SetSelLength(Length(box.Text()));
  box.SetSelAlignment(RichTextBox::Align::Right);
  box.SetSelRightToLeft(true);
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
  destination.SetSelRtf(source.SelRtf());
  destination.SetSelStart(Length(destination.Text()));
}

}  // namespace bridge
