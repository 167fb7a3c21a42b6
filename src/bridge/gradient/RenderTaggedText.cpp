#include "bridge/gradient/RenderTaggedText.h"

#include "bridge/gradient/TaggedText.h"

namespace bridge {
namespace {

void ApplyFormat(tovimo::ui::RichTextBox& box, const TaggedFormat& format) {
  box.SetSelFontName(format.fontName);
  box.SetSelFontSize(kTaggedTextFontSize);
  box.SetSelBold(format.bold);
  box.SetSelItalic(format.italic);
  box.SetSelUnderline(format.underline);
  box.SetSelStrikeThru(format.strikeThru);
  box.SetSelColor(static_cast<COLORREF>(format.colour));
}

}  // namespace

bool RenderTaggedText(tovimo::ui::RichTextBox& box, std::wstring_view tagged) {
  box.SetSelStart(0);
  box.SetFontName(kTaggedTextBaseFont);
  ApplyFormat(box, TaggedFormat{});
  box.SetText(L"");
  const ParsedTaggedText parsed = ParseTaggedText(tagged);
  // Each run is inserted, then selected and formatted whole, so no format set at a bare caret can be lost.
  for (const TaggedRun& run : parsed.runs) {
    const int start = box.SelStart();
    box.SetSelText(run.text);
    const int end = box.SelStart();
    box.SetSelStart(start);
    box.SetSelLength(end - start);
    ApplyFormat(box, run.format);
    box.SetSelStart(end);
  }
  return parsed.complete;
}

}  // namespace bridge
