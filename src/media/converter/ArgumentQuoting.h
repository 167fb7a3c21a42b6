#pragma once
// One argument of a command line, written so that the platform's command-line parser gives it back whole.

#include <string>

namespace media {

// The argument as it is when it needs no quotes, else between double quotes with its quotes and the
// backslashes before them escaped. It needs quotes when it holds a blank, a tab or a quote, is empty, or
// ends in a backslash; `always` quotes it in every case.
std::wstring QuoteArgument(const std::wstring& argument, bool always = false);

}  // namespace media
