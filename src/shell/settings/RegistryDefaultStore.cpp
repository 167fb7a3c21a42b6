/*
 * Defines MakePlatformSettingsStore to return a RegistrySettingsStore; a program links one such
 * definition.
 */
#include "shell/settings/RegistrySettingsStore.h"

namespace shell {

std::unique_ptr<SettingsStore> MakePlatformSettingsStore() {
    return std::make_unique<RegistrySettingsStore>();
}

}  // namespace shell
