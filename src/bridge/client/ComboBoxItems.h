#pragma once
#include <windows.h>

#include <string>
#include <vector>

namespace bridge {

// Every item text of a combo box of any process, in item order; empty when the box reports no items or an
// error for any item.
std::vector<std::wstring> ReadComboBoxItems(HWND window);

}  // namespace bridge
