/*
 * Makes the in-memory store the one ProgramSettings creates by default.
 */
#include "settings/MemorySettingsStore.h"

namespace settings {

std::unique_ptr<SettingsStore> MakePlatformSettingsStore() {
    return std::make_unique<MemorySettingsStore>();
}

}  // namespace settings
