#pragma once

#include <string_view>

// No windows.h here: this parsing is shared with the native build.

namespace tovimo::ui {

// The number written at the start of text, as the timed waits read a pause box: blanks are skipped, a sign,
// digits and one decimal point are taken, anything else ends the number. 0 when text starts with none.
double LeadingNumber(std::wstring_view text);

}  // namespace tovimo::ui
