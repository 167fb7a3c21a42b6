/*
 * Builds the signature's RTF by letting a rich-text box do the formatting. ComposeSignature
 * replaces the box's text, colours fixed stretches, then the red word, and BoxRtf streams the
 * result out through AppendRtf. The box's former content is lost.
 */
#include "bridge/client/Signature.h"

#include <richedit.h>

#include <string>

#include "bridge/client/ClientTexts.h"
#include "bridge/client/CodePage1256.h"

namespace bridge {

namespace {

constexpr COLORREF kRed = 255;
constexpr COLORREF kGreen = 0x8000;
constexpr COLORREF kBlue = 0xFF0000;

struct ColouredRange {
  LONG start;
  LONG length;
  COLORREF colour;
};
// Character positions in kSignatureText, so a change to that text means new numbers here. The
// entry {13, 6} colours positions 13 to 18; position 12 belongs to no range.
constexpr ColouredRange kSignatureRanges[] = {{0, 12, kRed}, {13, 6, kGreen}, {19, 57, kBlue}};

void ColourRange(HWND box, LONG start, LONG length, COLORREF colour) {
  CHARRANGE range{start, start + length};
  SendMessageW(box, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  // With only CFM_COLOR in the mask, the selection's font, size and styles stay as they are.
  format.dwMask = CFM_COLOR;
  format.crTextColor = colour;
  SendMessageW(box, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
}

DWORD CALLBACK AppendRtf(DWORD_PTR cookie, LPBYTE bytes, LONG count, LONG* written) {
  // The control may call this several times for one stream, so the bytes are appended. Returning 0
  // lets the stream go on.
  reinterpret_cast<std::string*>(cookie)->append(reinterpret_cast<const char*>(bytes), count);
  *written = count;
  return 0;
}

std::wstring BoxRtf(HWND box) {
  std::string rtf;
  EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&rtf), 0, &AppendRtf};
  SendMessageW(box, EM_STREAMOUT, SF_RTF, reinterpret_cast<LPARAM>(&stream));
  return FromCodePage1256(rtf);
}

}  // namespace

std::wstring ComposeSignature(HWND box) {
  SetWindowTextW(box, kSignatureText);
  for (const auto& range : kSignatureRanges) ColourRange(box, range.start, range.length, range.colour);
  // Every occurrence of the client's name, as ColorWords colours it; the fixed text has no other case.
  const std::wstring text = kSignatureText;
  const std::wstring redWord = kSignatureRedWord;
  // Runs after the fixed ranges so that its red replaces their colour wherever they overlap.
  for (auto at = text.find(redWord); at != std::wstring::npos; at = text.find(redWord, at + 1)) {
    ColourRange(box, static_cast<LONG>(at), static_cast<LONG>(redWord.size()), kRed);
  }
  return BoxRtf(box);
}

}  // namespace bridge
