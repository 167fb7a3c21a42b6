/*
 * Resolves an address entry against the settings store at each call; nothing is cached here.
 */
#include "media/MediaAddresses.h"

#include "settings/SettingsSection.h"

namespace media {

std::wstring AddressOf(const settings::SettingsStore& store, const MediaAddress& entry) {
  std::wstring value = settings::SettingsSectionReader(store, kAddressesSection).Read(entry.key);
  // The fallback must not be null once the value is empty: a wstring cannot be built from null.
  return value.empty() ? entry.fallback : value;
}

}  // namespace media
