/*
 * Makes the registry store the one ProgramSettings creates by default.
 */
#include "settings/RegistrySettingsStore.h"

namespace settings {

std::unique_ptr<SettingsStore> MakePlatformSettingsStore() {
    return std::make_unique<RegistrySettingsStore>();
}

}  // namespace settings
