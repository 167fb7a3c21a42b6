/*
 * Wraps a rich edit control, moving whole texts and RTF through stream callbacks and formatting
 * through masked structures. Content writes go through WriteContent, which silences the control's
 * own change notices and compares the RTF before and after to decide whether onTextChanged runs.
 * Format writes go through WriteFormat and run no handler. Typing by the user arrives through
 * OnCommand instead. Selection positions and text lengths both count a paragraph end as one
 * character, which the caret arithmetic relies on.
 */
#include "ui/RichTextBox.h"

#include <richedit.h>

#include <algorithm>

#include "ui/Handler.h"
#include "ui/OldestParagraphs.h"

namespace tovimo::ui {
namespace {

// A read position over bytes that the caller owns; they must stay alive until EM_STREAMIN returns.
struct InStream {
  const char* data;
  size_t size;
  size_t position;
};

// The control calls this repeatedly until it is given 0 bytes. With 10 bytes left and 4 wanted
// each time, the calls give 4, 4, 2 and then 0. The return value 0 means no error.
DWORD CALLBACK ReadChunk(DWORD_PTR cookie, LPBYTE buffer, LONG wanted, LONG* given) {
  auto* in = reinterpret_cast<InStream*>(cookie);
  size_t count = std::min(static_cast<size_t>(wanted), in->size - in->position);
  std::copy_n(in->data + in->position, count, buffer);
  in->position += count;
  *given = static_cast<LONG>(count);
  return 0;
}

// Appends each piece to the string behind the cookie; reporting the full count as taken lets the
// control go on.
DWORD CALLBACK WriteChunk(DWORD_PTR cookie, LPBYTE buffer, LONG count, LONG* taken) {
  reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(buffer), static_cast<size_t>(count));
  *taken = count;
  return 0;
}

bool IsRtf(std::string_view text) { return text.substr(0, 5) == "{\\rtf"; }

}  // namespace

bool RichTextBox::Create(const CreateArgs& args) {
  DWORD style = WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | ES_NOHIDESEL | args.style;
  if (args.visible) style |= WS_VISIBLE;
  if (args.verticalScroll) style |= WS_VSCROLL;
  if (args.readOnly) style |= ES_READONLY;
  DWORD exStyle = WS_EX_CLIENTEDGE;
  if (args.rightToLeft) exStyle |= WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR;
  if (!CreateWindowFor({L"RichEdit20W", style, exStyle, args.parent, args.bounds, std::wstring()})) return false;
  // The default limit (32K characters) would cut long book pages and commentaries.
  SendMessageW(hwnd_, EM_EXLIMITTEXT, 0, 0x7FFFFFF);
  // A rich edit control sends no EN_CHANGE until asked, and OnCommand depends on it.
  SendMessageW(hwnd_, EM_SETEVENTMASK, 0, ENM_CHANGE);
  return true;
}

// Asks for an exact count of UTF-16 characters, as buffers and selection limits are derived from
// it. An error code is negative and becomes 0.
int RichTextBox::TextLength() const {
  if (!hwnd_) return 0;
  GETTEXTLENGTHEX query{GTL_NUMCHARS | GTL_PRECISE, 1200};
  LRESULT length = SendMessageW(hwnd_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(&query), 0);
  return length > 0 ? static_cast<int>(length) : 0;
}

// GT_DEFAULT leaves each paragraph end as a single "\r", in step with the selection positions. The
// buffer has room for the terminator and its size is given in bytes: 5 characters need 12.
std::wstring RichTextBox::Text() const {
  int length = TextLength();
  if (length == 0) return {};
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  GETTEXTEX query{};
  query.cb = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  query.flags = GT_DEFAULT;
  query.codepage = 1200;
  LRESULT copied = SendMessageW(hwnd_, EM_GETTEXTEX, reinterpret_cast<WPARAM>(&query),
                                reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

// Runs write with change notices silenced, then calls the handler at most once, and only if the
// RTF differs. A change in formatting alone therefore counts, while writing identical content does
// not. The two RTF copies are made only when a handler is set, since they stream out the whole
// content.
template <class Write>
void RichTextBox::WriteContent(Write&& write) {
  if (!hwnd_) return;
  bool watched = static_cast<bool>(onTextChanged);
  std::string before = watched ? Rtf() : std::string();
  {
    // The inner block ends this scope before the handler runs, so writes are no longer marked as
    // quiet by then.
    WriteScope quiet(*this);
    write();
  }
  if (watched && Rtf() != before) RunHandler({"rich text box text change", hwnd_}, onTextChanged);
}

// The message returns only after the last chunk is read, so both structures can live on the stack.
// Callers make sure the window exists.
void RichTextBox::StreamIn(std::string_view data, UINT format) {
  InStream in{data.data(), data.size(), 0};
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&in), 0, ReadChunk};
  SendMessageW(hwnd_, EM_STREAMIN, format, reinterpret_cast<LPARAM>(&stream));
}

std::string RichTextBox::StreamOut(UINT format) const {
  std::string out;
  if (!hwnd_) return out;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&out), 0, WriteChunk};
  SendMessageW(hwnd_, EM_STREAMOUT, format, reinterpret_cast<LPARAM>(&stream));
  return out;
}

void RichTextBox::SetText(const std::wstring& text) {
  WriteContent([&] {
    // The stream takes raw bytes, so the length is doubled from characters to bytes; SF_UNICODE
    // tells the control to read them as UTF-16.
    StreamIn({reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)}, SF_TEXT | SF_UNICODE);
  });
}

std::string RichTextBox::Rtf() const { return StreamOut(SF_RTF); }

void RichTextBox::SetRtf(std::string_view rtf) {
  WriteContent([&] { StreamIn(rtf, IsRtf(rtf) ? SF_RTF : SF_TEXT); });
}

int RichTextBox::SelStart() const {
  CHARRANGE range{};
  if (hwnd_) SendMessageW(hwnd_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return range.cpMin;
}

void RichTextBox::SetSelStart(int start) {
  if (!hwnd_) return;
  // A start outside the text moves to its nearest end, so -1 becomes 0.
  start = std::clamp(start, 0, TextLength());
  CHARRANGE range{start, start};
  SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

int RichTextBox::SelLength() const {
  CHARRANGE range{};
  if (hwnd_) SendMessageW(hwnd_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
  return range.cpMax - range.cpMin;
}

void RichTextBox::SetSelLength(int length) {
  if (!hwnd_) return;
  int start = SelStart();
  // The start stays and only the end is limited: in a text of 10 characters with the start at 7, a
  // length of 8 selects 3.
  CHARRANGE range{start, start + std::clamp(length, 0, TextLength() - start)};
  SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

std::wstring RichTextBox::SelText() const {
  int length = SelLength();
  if (length <= 0) return {};
  // EM_GETSELTEXT is given no buffer size, so the buffer must hold the whole selection and its
  // terminator beforehand.
  std::wstring text(static_cast<size_t>(length) + 1, L'\0');
  LRESULT copied = SendMessageW(hwnd_, EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(text.data()));
  text.resize(copied > 0 ? static_cast<size_t>(copied) : 0);
  return text;
}

void RichTextBox::SetSelText(const std::wstring& text) {
  if (!hwnd_) return;
  // These three values must be read before the write, which changes all of them.
  int start = SelStart();
  int removed = SelLength();
  int lengthBefore = TextLength();
  WriteContent([&] {
    StreamIn({reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t)},
             SF_TEXT | SF_UNICODE | SFF_SELECTION);
  });
  // The control turns "\r\n" into one character, so the caret goes by the length the box itself gained.
  int caret = start + (TextLength() - lengthBefore + removed);
  CHARRANGE range{caret, caret};
  SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
}

void RichTextBox::DropOldestParagraphs(int keptLength) {
  // The cheap length check avoids copying the whole text when nothing has to go.
  if (TextLength() <= keptLength) return;
  const int dropped = OldestParagraphsLength(Text(), keptLength);
  if (dropped <= 0) return;
  // Saved first, because the deletion below works by selecting the oldest text.
  CHARRANGE selection{};
  SendMessageW(hwnd_, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&selection));
  CHARRANGE oldest{0, dropped};
  WriteContent([&] {
    SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&oldest));
    SendMessageW(hwnd_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
  });
  // Both ends move back by the dropped length but not below 0: after dropping 20, a selection from
  // 25 to 30 becomes 5 to 10, and one from 5 to 30 becomes 0 to 10.
  CHARRANGE kept{std::max<LONG>(selection.cpMin - dropped, 0), std::max<LONG>(selection.cpMax - dropped, 0)};
  SendMessageW(hwnd_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&kept));
}

std::string RichTextBox::SelRtf() const { return StreamOut(SF_RTF | SFF_SELECTION); }

void RichTextBox::SetSelRtf(std::string_view rtf) {
  WriteContent([&] { StreamIn(rtf, (IsRtf(rtf) ? SF_RTF : SF_TEXT) | SFF_SELECTION); });
}

namespace {

// The control tells the structure's version by cbSize and applies only the fields named in the
// mask, so the zeros elsewhere change nothing.
CHARFORMAT2W CharFormat(DWORD mask) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof(format);
  format.dwMask = mask;
  return format;
}

PARAFORMAT2 ParagraphFormat(DWORD mask) {
  PARAFORMAT2 format{};
  format.cbSize = sizeof(format);
  format.dwMask = mask;
  return format;
}

}  // namespace

// The scope makes OnCommand ignore an EN_CHANGE caused by the format. Callers check the window
// first.
void RichTextBox::WriteFormat(UINT message, WPARAM scope, const void* format) {
  WriteScope quiet(*this);
  SendMessageW(hwnd_, message, scope, reinterpret_cast<LPARAM>(format));
}

void RichTextBox::SetSelColor(COLORREF color) {
  if (!hwnd_) return;
  CHARFORMAT2W format = CharFormat(CFM_COLOR);
  format.crTextColor = color;
  WriteFormat(EM_SETCHARFORMAT, SCF_SELECTION, &format);
}

void RichTextBox::SetSelFontSize(int points) {
  if (!hwnd_ || points <= 0) return;
  CHARFORMAT2W format = CharFormat(CFM_SIZE);
  // The height is in twips, 20 to a point, so 12 points become 240.
  format.yHeight = points * 20;
  WriteFormat(EM_SETCHARFORMAT, SCF_SELECTION, &format);
}

// Only the effects in mask change: turning bold off leaves italic as it was.
void RichTextBox::SetCharEffect(DWORD mask, bool on) {
  if (!hwnd_) return;
  CHARFORMAT2W format = CharFormat(mask);
  // Each CFM_ bit of these effects equals its CFE_ bit.
  format.dwEffects = on ? mask : 0;
  WriteFormat(EM_SETCHARFORMAT, SCF_SELECTION, &format);
}

void RichTextBox::SetSelBold(bool on) { SetCharEffect(CFM_BOLD, on); }
void RichTextBox::SetSelItalic(bool on) { SetCharEffect(CFM_ITALIC, on); }
void RichTextBox::SetSelUnderline(bool on) { SetCharEffect(CFM_UNDERLINE, on); }
void RichTextBox::SetSelStrikeThru(bool on) { SetCharEffect(CFM_STRIKEOUT, on); }

void RichTextBox::SetSelFontName(const std::wstring& name) {
  if (!hwnd_) return;
  CHARFORMAT2W format = CharFormat(CFM_FACE);
  // A longer name is cut to 31 characters plus the terminator.
  lstrcpynW(format.szFaceName, name.c_str(), LF_FACESIZE);
  WriteFormat(EM_SETCHARFORMAT, SCF_SELECTION, &format);
}

namespace {

// Without a window the fields stay zero, so the getters built on this report colour 0, size 0 and
// no effects.
CHARFORMAT2W SelectionFormat(HWND hwnd) {
  CHARFORMAT2W format = CharFormat(0);
  if (hwnd) SendMessageW(hwnd, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  return format;
}

PARAFORMAT2 SelectionParagraph(HWND hwnd) {
  PARAFORMAT2 format = ParagraphFormat(0);
  if (hwnd) SendMessageW(hwnd, EM_GETPARAFORMAT, 0, reinterpret_cast<LPARAM>(&format));
  return format;
}

}  // namespace

COLORREF RichTextBox::SelColor() const { return SelectionFormat(hwnd_).crTextColor; }
// Whole points only: 210 twips, which is 10.5 points, gives 10.
int RichTextBox::SelFontSize() const { return SelectionFormat(hwnd_).yHeight / 20; }
bool RichTextBox::CharEffect(DWORD effect) const { return (SelectionFormat(hwnd_).dwEffects & effect) != 0; }
bool RichTextBox::SelBold() const { return CharEffect(CFE_BOLD); }
bool RichTextBox::SelItalic() const { return CharEffect(CFE_ITALIC); }
bool RichTextBox::SelUnderline() const { return CharEffect(CFE_UNDERLINE); }

void RichTextBox::SetSelAlignment(Align align) {
  if (!hwnd_) return;
  PARAFORMAT2 format = ParagraphFormat(PFM_ALIGNMENT);
  format.wAlignment = align == Align::Right ? PFA_RIGHT : align == Align::Center ? PFA_CENTER : PFA_LEFT;
  WriteFormat(EM_SETPARAFORMAT, 0, &format);
}

RichTextBox::Align RichTextBox::SelAlignment() const {
  WORD alignment = SelectionParagraph(hwnd_).wAlignment;
  // Any other alignment, such as justified, reads as Left.
  return alignment == PFA_RIGHT ? Align::Right : alignment == PFA_CENTER ? Align::Center : Align::Left;
}

void RichTextBox::SetSelRightToLeft(bool on) {
  if (!hwnd_) return;
  PARAFORMAT2 format = ParagraphFormat(PFM_RTLPARA);
  format.wEffects = on ? PFE_RTLPARA : 0;
  WriteFormat(EM_SETPARAFORMAT, 0, &format);
}

bool RichTextBox::SelRightToLeft() const { return (SelectionParagraph(hwnd_).wEffects & PFE_RTLPARA) != 0; }

void RichTextBox::SetFontName(const std::wstring& name) {
  if (!hwnd_) return;
  CHARFORMAT2W format = CharFormat(CFM_FACE);
  lstrcpynW(format.szFaceName, name.c_str(), LF_FACESIZE);
  // The default format covers text still to come, and SCF_ALL then changes the text already there.
  WriteFormat(EM_SETCHARFORMAT, SCF_DEFAULT, &format);
  WriteFormat(EM_SETCHARFORMAT, SCF_ALL, &format);
}

bool RichTextBox::OnCommand(WORD code) {
  if (code != EN_CHANGE) return false;
  // During a write from code the notice is swallowed here, because WriteContent does its own
  // comparison; otherwise one write could run the handler twice.
  if (!Writing()) RunHandler({"rich text box text change", hwnd_}, onTextChanged);
  return true;
}

}  // namespace tovimo::ui
