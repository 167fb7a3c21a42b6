#include "bridge/client/Registry.h"

#include <string_view>

#include "bridge/client/ClientTexts.h"
#include "bridge/client/CodePage1256.h"

namespace bridge {

std::wstring ReadRegistryString(HKEY root, const char* subkey, const char* valueName) {
  HKEY key = nullptr;
  if (RegOpenKeyExA(root, subkey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS) return {};
  std::wstring result;
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(key, valueName, nullptr, &type, nullptr, &size) == ERROR_SUCCESS && type == REG_SZ) {
    std::string data(size, ' ');
    if (RegQueryValueExA(key, valueName, nullptr, &type, reinterpret_cast<BYTE*>(data.data()), &size) ==
        ERROR_SUCCESS) {
      data.resize(size);
      result = FromCodePage1256(std::string_view(data.c_str()));
    }
  }
  RegCloseKey(key);
  return result;
}

std::wstring ReadOwnNick() { return ReadRegistryString(HKEY_CURRENT_USER, kClientRegistryKey, kOwnNickValueName); }

}  // namespace bridge
