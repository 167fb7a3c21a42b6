#pragma once

#include <string_view>

// No windows.h here: this logic is shared with the native build.

namespace tovimo::ui {

// How many characters at the start of text (paragraphs end in "\r") to drop so that at most keptLength remain,
// dropping whole paragraphs only. The last paragraph is never dropped, however long it is.
int OldestParagraphsLength(std::wstring_view text, int keptLength);

}  // namespace tovimo::ui
