/*
 * Without a NUL, find gives npos and substr takes everything.
 */
#include "bridge/roomtext/CutAtNull.h"

namespace bridge {

std::wstring CutAtNull(std::wstring_view text) {
  return std::wstring(text.substr(0, text.find(L'\0')));
}

}  // namespace bridge
