/*
 * Defines MakePlatformSettingsStore to give its caller a new, owned MemorySettingsStore.
 */
#include "shell/settings/MemorySettingsStore.h"

namespace shell {

std::unique_ptr<SettingsStore> MakePlatformSettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace shell
