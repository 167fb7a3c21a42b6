#pragma once
// The program's texts are wide (UTF-16 on Windows); the log's lines are UTF-8.
#include <string>
#include <string_view>

namespace tovimo::log {

// A lone surrogate becomes U+FFFD.
std::string Utf8(std::wstring_view text);

}  // namespace tovimo::log
