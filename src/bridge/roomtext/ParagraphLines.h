#pragma once
#include <functional>
#include <string>

namespace bridge {

// The whole paragraph that display line `last` belongs to, its display lines joined in order.
// A chat message wrapped over several display lines is one paragraph; reading only its last display
// line would let the tail of a message pose as a line of its own ("<nick>: ..."), so the line before
// is taken in as long as it does not end a paragraph.
// endsParagraph(i): whether display line i ends its paragraph. lineText(i): the text of display line i.
// above > 0 takes the paragraph that many paragraphs before that one instead; empty when the box holds none.
std::wstring JoinParagraphLines(int last, const std::function<bool(int)>& endsParagraph,
                                const std::function<std::wstring(int)>& lineText, int above = 0);

}  // namespace bridge
