#pragma once
// What the timed hadith and commentary posts read of the hadith view, and the one thing they write there.
// No windows.h here: the view's owner fills these in.
#include <functional>
#include <string>

#include "hadith/posts/HadithSeries.h"

namespace hadith {

struct HadithViewReader {
  std::function<HadithFields()> hadith;                      // the view's fields and PostTakhrij, as they are now
  std::function<std::wstring()> commentaryText;              // CommentaryView's plain text
  std::function<std::wstring()> commentarySelection;         // the selection in CommentaryView, lines ending CR LF
  std::function<void(const std::wstring&)> setSendCaption;  // HadithSendButton's caption
};

// A rich-text box's text with its paragraph ends (a lone CR) as the CR LF pairs a reader of the view gives.
std::wstring ParagraphEndsAsCrLf(const std::wstring& text);

}  // namespace hadith
