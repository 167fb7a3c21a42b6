#pragma once
#include <string>
#include <string_view>

namespace fakeclient {

// A posted line as the client's history shows it: cut at the client's length, its emoticon codes as pictures.
std::wstring ShownPost(std::wstring_view text);

}  // namespace fakeclient
