#include "media/MediaAddresses.h"

namespace media {

std::wstring AddressOf(const settings::SettingsStore& store, const std::wstring& application,
                       const MediaAddress& entry) {
  std::wstring value = store.Read(application, kAddressesSection, entry.key, L"");
  return value.empty() ? entry.fallback : value;
}

}  // namespace media
