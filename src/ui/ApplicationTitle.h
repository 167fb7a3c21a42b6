#pragma once
// The program's name as its windows show it: the title of its plain message boxes and its name to the network.

namespace tovimo::ui {

inline constexpr wchar_t kApplicationTitle[] = L"Tovimo";

}  // namespace tovimo::ui
