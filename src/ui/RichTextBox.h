#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "ui/Control.h"

namespace tovimo::ui {

// RichEdit 2.0 box. Positions count characters of Text(), where a paragraph ends in a single "\r", so they
// agree with SelStart and SelLength. RTF is the single-byte text the control streams in and out.
class RichTextBox : public Control {
 public:
  enum class Align { Left, Right, Center };
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    bool visible = true;
    bool readOnly = false;
    bool verticalScroll = true;
    // Right-to-left reading order and a scroll bar on the left.
    bool rightToLeft = false;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);

  std::wstring Text() const;
  // Replaces the whole content by plain text (never read as RTF).
  void SetText(const std::wstring& text);
  std::string Rtf() const;
  // Replaces the whole content; a string that does not begin with "{\rtf" goes in as plain text.
  void SetRtf(std::string_view rtf);

  int SelStart() const;
  // Collapses the selection to a caret at start.
  void SetSelStart(int start);
  int SelLength() const;
  // Selects length characters from the caret on; a length past the end selects up to the end.
  void SetSelLength(int length);
  std::wstring SelText() const;
  // Replaces the selection by plain text in the formatting at the caret; the caret ends after it.
  void SetSelText(const std::wstring& text);
  std::string SelRtf() const;
  // Replaces the selection by rich text, formatting included.
  void SetSelRtf(std::string_view rtf);

  // Removes whole paragraphs from the start until at most keptLength characters remain; the last paragraph
  // stays whole however long it is. The selection keeps its place in the text that remains.
  void DropOldestParagraphs(int keptLength);

  // Character formatting of the selection; with nothing selected, of the text typed next at the caret.
  void SetSelColor(COLORREF color);
  void SetSelFontSize(int points);
  void SetSelBold(bool on);
  void SetSelItalic(bool on);
  void SetSelUnderline(bool on);
  void SetSelStrikeThru(bool on);
  void SetSelFontName(const std::wstring& name);
  COLORREF SelColor() const;
  int SelFontSize() const;
  bool SelBold() const;
  bool SelItalic() const;
  bool SelUnderline() const;

  // Paragraph formatting of every paragraph the selection touches.
  void SetSelAlignment(Align align);
  Align SelAlignment() const;
  void SetSelRightToLeft(bool on);
  bool SelRightToLeft() const;

  // The box's base font, for all of its text.
  void SetFontName(const std::wstring& name);

  // The content changed, by the user or by a write from code.
  std::function<void()> onTextChanged;

  bool OnCommand(WORD code) override;

 private:
  int TextLength() const;
  void StreamIn(std::string_view data, UINT format);
  std::string StreamOut(UINT format) const;
  template <class Write>
  void WriteContent(Write&& write);
  // Writes a character or paragraph format (EM_SETCHARFORMAT, EM_SETPARAFORMAT) without running onTextChanged.
  void WriteFormat(UINT message, WPARAM scope, const void* format);
  void SetCharEffect(DWORD mask, bool on);
  bool CharEffect(DWORD effect) const;
};

}  // namespace tovimo::ui
