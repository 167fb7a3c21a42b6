/*
 * Reads a string value from the registry in two queries, one for its type and size and one for its
 * data, with every failure ending as empty text.
 */
#include "bridge/client/Registry.h"

#include "bridge/client/ClientTexts.h"

namespace bridge {

std::wstring ReadRegistryString(HKEY root, const wchar_t* subkey, const wchar_t* valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(root, subkey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  std::wstring result;
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
    // The size is in bytes and need not be even, nor include a terminating zero.
    std::wstring data((size + 1) / sizeof(wchar_t), L'\0');
    // A value that grew since the first query no longer fits, fails here and gives empty text.
    if (RegQueryValueExW(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) ==
        ERROR_SUCCESS) {
      // An odd size of 7 bytes gets a buffer of 4 characters and keeps 3 whole ones.
      data.resize(size / sizeof(wchar_t));
      result = data.substr(0, data.find(L'\0'));
    }
  }
  RegCloseKey(key);
  return result;
}

std::wstring ReadOwnNick() { return ReadRegistryString(HKEY_CURRENT_USER, kClientRegistryKey, kOwnNickValueName); }

}  // namespace bridge
