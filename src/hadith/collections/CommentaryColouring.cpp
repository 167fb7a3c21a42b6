// The commentary's red passages: "#" … "@" spans while the vowel marks are shown, "(" … ")" spans while they
// are hidden.
#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/Strip.h"
#include "hadith/collections/CommentarySpans.h"
#include "hadith/collections/HadithCollectionsPanel.h"
#include "ui/Delay.h"

namespace hadith {
namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
// Sukun, fatha, fathatan, kasra, kasratan, damma, dammatan and shadda, stripped in this order.
constexpr const wchar_t* kVowelMarks[] = {L"\u0652", L"\u064E", L"\u064B", L"\u0650",
                                          L"\u064D", L"\u064F", L"\u064C", L"\u0651"};

void ColourSpans(tovimo::ui::RichTextBox& box, const std::vector<TextSpan>& spans) {
  for (const TextSpan& span : spans) {
    box.SetSelStart(span.start);
    box.SetSelLength(span.length);
    box.SetSelColor(kRed);
  }
}

}  // namespace

void HadithCollectionsPanel::ColorCommentaryMarks() {
  // Events run twice here; a click among them fills the box anew and colours its own spans, so this one stops.
  const std::uint64_t fill = commentaryFills_;
  const CommentaryMarks marks = FindCommentaryMarks(CommentarySource.Text());
  tovimo::ui::Delay(context_.delayClock, 0);
  if (fill != commentaryFills_) return;
  ColourSpans(CommentarySource, marks.spans);
  tovimo::ui::Delay(context_.delayClock, 0);
  if (fill != commentaryFills_) return;
  // Removed through the box, last first, so colours and paragraph direction stay and earlier positions hold.
  for (auto marker = marks.markers.rbegin(); marker != marks.markers.rend(); ++marker) {
    CommentarySource.SetSelStart(*marker);
    CommentarySource.SetSelLength(1);
    CommentarySource.SetSelText(L"");
  }
}

bool HadithCollectionsPanel::ShowCommentary(const std::wstring& text) {
  CommentarySource.SetText(text);
  const std::uint64_t fill = ++commentaryFills_;
  bridge::SetTxt(CommentarySource, CommentarySource.Text());
  ColorCommentaryMarks();
  if (fill != commentaryFills_) return false;
  CommentaryView.SetRtf(CommentarySource.Rtf());
  return true;
}

void HadithCollectionsPanel::ColorCommentaryParens() {
  ColourSpans(CommentaryView, FindBracketSpans(CommentaryView.Text()));
  CommentaryView.SetSelStart(0);
}

void HadithCollectionsPanel::ToggleCommentaryDiacritics() {
  if (!HideCommentaryDiacritics.Checked()) {
    CommentaryView.SetRtf(CommentarySource.Rtf());
    return;
  }
  std::wstring text = CommentaryView.Text();
  for (const wchar_t* mark : kVowelMarks) text = bridge::Strip(text, mark);
  bridge::SetTxt(CommentaryView, text);
  ColorCommentaryParens();
}

}  // namespace hadith
