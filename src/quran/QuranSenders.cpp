// Posting the current verse, its translation and a commentary passage into the room.
#include <algorithm>
#include <string>

#include "bridge/client/PostToRoom.h"
#include "bridge/richtext/RichTextRoutines.h"
#include "bridge/richtext/RtfBytes.h"
#include "posting/styles/ApplyPostStyle.h"
#include "posting/styles/PostStyle.h"
#include "quran/QuranPanel.h"
#include "quran/QuranTexts.h"
#include "quran/RecordsetText.h"
#include "quran/VersePieces.h"

namespace quran {

namespace {

using tovimo::ui::RichTextBox;

// The text goes in first so that the selection, and with it the style, covers the new piece and
// not the previous one.
void StylePiece(RichTextBox& box, const std::wstring& text, const posting::PostStyle& style) {
  box.SetText(text);
  bridge::SelectWholeText(box);
  posting::ApplyPostStyle(box, style);
}

// The three verse presets as the verse senders apply them: the verse number takes the verse frame's size.
struct VerseStyles {
  posting::PostStyle sura, number, verse;
};
VerseStyles ReadVerseStyles(const posting::PostStyleValues& values) {
  VerseStyles styles{posting::SuraNameStyle(values), posting::VerseNumberStyle(values), posting::VerseTextStyle(values)};
  // With a number size of 14 and a verse size of 18, the number goes out at 18; its other style
  // values stay its own.
  styles.number.sizeText = styles.verse.sizeText;
  return styles;
}

// Needed after a plain SetText, when the box no longer holds the separately styled pieces. It
// paints everything, so colours for single words must come after it.
void ColourWholeText(RichTextBox& box, std::int32_t colour) {
  bridge::SelectWholeText(box);
  box.SetSelColor(static_cast<COLORREF>(colour));
}

}  // namespace

// Sends the box's RTF rather than its plain text, so the styling travels with the post. Without a
// room chooser callback the room name passed on is empty.
void QuranPanel::Post(RichTextBox& box) {
  bridge::PostToRoom(context_.room, context_.roomChooserText ? context_.roomChooserText() : L"",
                     bridge::RtfBytesAsWide(box.Rtf()));
}

// Builds the post from three pieces, each styled in a buffer of its own and then appended in the
// order sura, number, verse. The finished text goes out whole or in two parts, and continuous
// sending then moves the selection on for the next call. With no room attached it returns at once,
// so the selection does not move either.
void QuranPanel::SendCurrentVerse() {
  if (!context_.room.RoomAttached) return;
  auto& b = context_.buffers;
  b.PostBuffer.SetText(L"");
  const VerseStyles styles = ReadVerseStyles(context_.postStyles());
  const std::wstring sura = SuraNameLabel.Text();
  const VersePieces pieces = CurrentVersePieces(sura, AyaNumberList.Text(), VerseList.Text());
  StylePiece(b.SuraPieceBuffer, pieces.sura, styles.sura);
  StylePiece(b.VerseNumberPieceBuffer, pieces.number, styles.number);
  // The reference's closing bracket takes the sura's colour.
  bridge::ColorWords(b.VerseNumberPieceBuffer, L"]", styles.sura.colour);
  StylePiece(b.VerseTextPieceBuffer, pieces.verse, styles.verse);
  for (RichTextBox* piece : {&b.SuraPieceBuffer, &b.VerseNumberPieceBuffer, &b.VerseTextPieceBuffer})
    bridge::AppendRichText(b.PostBuffer, *piece);

  // The pieces are built even with no verse selected; this test keeps such a post from going out.
  if (!VerseList.Text().empty()) {
    // Both parts pass through PostBuffer, so the first must be posted before the second overwrites
    // it. SetText brings in plain text, which is why the colours are laid on again.
    if (auto split = SplitVersePost(b.PostBuffer.Text())) {
      b.PostBuffer.SetText(split->first);
      ColourWholeText(b.PostBuffer, styles.verse.colour);
      // Comes after the whole text was coloured, or the verse colour would cover it. Only the
      // first part gets the sura's colour.
      bridge::ColorWords(b.PostBuffer, L"[" + sura, styles.sura.colour);
      Post(b.PostBuffer);
      b.PostBuffer.SetText(split->second);
      ColourWholeText(b.PostBuffer, styles.verse.colour);
      Post(b.PostBuffer);
    } else {
      Post(b.PostBuffer);
    }
  }
  // Stops at the end: with 7 rows, row 5 moves to 6, while row 6 stays because 7 < 7 fails. With
  // no row selected (-1), row 0 is selected.
  if (ContinuousVerseSend.Checked() && VerseList.SelectedIndex() + 1 < VerseList.Count())
    VerseList.SetSelectedIndex(VerseList.SelectedIndex() + 1);
}

// Uses the same piece buffers as SendCurrentVerse but appends them in reverse: verse, number,
// sura. The post is never split, the selection does not move on, and nothing goes out while the
// page text is empty.
void QuranPanel::SendVerseTextFirst() {
  if (!context_.room.RoomAttached) return;
  auto& b = context_.buffers;
  b.PostBuffer.SetText(L"");
  const VerseStyles styles = ReadVerseStyles(context_.postStyles());
  const VersePieces pieces = VerseTextFirstPieces(SuraNameLabel.Text(), AyaNumberList.Text(), VerseList.Text());
  StylePiece(b.SuraPieceBuffer, pieces.sura, styles.sura);
  StylePiece(b.VerseNumberPieceBuffer, pieces.number, styles.number);
  StylePiece(b.VerseTextPieceBuffer, pieces.verse, styles.verse);
  for (RichTextBox* piece : {&b.VerseTextPieceBuffer, &b.VerseNumberPieceBuffer, &b.SuraPieceBuffer})
    bridge::AppendRichText(b.PostBuffer, *piece);
  if (!QuranPageText.Text().empty()) Post(b.PostBuffer);
}

// Finds the verse's row by the text selected in the list and posts its English fields, verse first
// and sura last.
void QuranPanel::SendVerseTranslation() {
  auto& rs = context_.recordset;
  rs.Close();
  rs.Open(VerseByTextQuery(VerseList.Text()), &context_.connection);
  auto& b = context_.buffers;
  b.PostBuffer.SetText(L"");
  const auto sura = FieldText(rs, L"SuraName_en");
  const auto translation = FieldText(rs, L"Quran_en");
  // Both fields are already held as strings, so the shared recordset can be released before the
  // post is built.
  rs.Close();
  // Without the verse's row there is no sura name or translation to post.
  if (sura && translation) {
    const VerseStyles styles = ReadVerseStyles(context_.postStyles());
    const VersePieces pieces = TranslationPieces(*sura, AyaNumberList.Text(), *translation);
    StylePiece(b.SuraPieceBuffer, pieces.sura, styles.sura);
    StylePiece(b.VerseNumberPieceBuffer, pieces.number, styles.number);
    StylePiece(b.VerseTextPieceBuffer, pieces.verse, styles.verse);
    for (RichTextBox* piece : {&b.VerseTextPieceBuffer, &b.VerseNumberPieceBuffer, &b.SuraPieceBuffer})
      bridge::AppendRichText(b.PostBuffer, *piece);
    if (!SelectedVerse.Text().empty()) Post(b.PostBuffer);
  }
  // Stands outside the test above, so continuous sending also moves past a verse whose row was not
  // found.
  if (ContinuousVerseSend.Checked() && VerseList.SelectedIndex() + 1 < VerseList.Count())
    VerseList.SetSelectedIndex(VerseList.SelectedIndex() + 1);
}

// Posts the part of the commentary the user has selected, together with its title and verse
// reference. Colours are applied by matching text, while size, bold, italic and underline go to a
// limited stretch at the start.
void QuranPanel::SendTafsirPassage() {
  if (!context_.room.RoomAttached) return;
  auto& b = context_.buffers;
  b.PostBuffer.SetText(L"");
  const std::wstring passage = TafsirView.SelText();
  if (passage.empty()) {
    // A notify callback, when set, takes the place of the modal message box.
    if (context_.notify) {
      context_.notify(kSelectPassageMessage, kNoticeTitle);
    } else {
      MessageBoxW(panel_.hwnd(), kSelectPassageMessage, kNoticeTitle, MB_OK | MB_ICONINFORMATION | MB_RIGHT);
    }
    return;
  }
  const auto values = context_.postStyles();
  const TafsirPost post = ComposeTafsirPost(TafsirChooser.Text(), SuraNameLabel.Text(), AyaNumberList.Text(), passage);
  b.PostBuffer.SetText(post.text);
  bridge::ColorWords(b.PostBuffer, post.title, posting::TafsirTitleColour(values));
  bridge::ColorWords(b.PostBuffer, post.reference, posting::TafsirReferenceColour(values));
  // Coloured last, so where the passage repeats the title or the reference, the passage colour
  // wins.
  bridge::ColorWords(b.PostBuffer, post.passage, posting::TafsirPassageColour());
  const posting::PostStyle style = posting::TafsirStyle(values);
  const int length = static_cast<int>(b.PostBuffer.Text().size());
  b.PostBuffer.SetSelStart(0);
  // A post shorter than kTafsirStyledLength is styled whole; in a longer one the text after that
  // many characters keeps its size and weight.
  b.PostBuffer.SetSelLength(std::min(length, kTafsirStyledLength));
  // Size text that yields no size leaves the font size as it is; the other attributes are still
  // set.
  if (auto size = posting::PostStyleSize(style.sizeText)) b.PostBuffer.SetSelFontSize(*size);
  b.PostBuffer.SetSelBold(style.bold);
  b.PostBuffer.SetSelItalic(style.italic);
  b.PostBuffer.SetSelUnderline(style.underline);
  b.PostBuffer.SetSelStart(length);
  Post(b.PostBuffer);
}

}  // namespace quran
