/*
 * Holds the process-wide settings store and creates the platform's one when it is first needed.
 */
#include "settings/SettingsStore.h"

#include <utility>

namespace settings {

namespace {

std::unique_ptr<SettingsStore>& CurrentStore() {
    static std::unique_ptr<SettingsStore> store;
    return store;
}

}  // namespace

SettingsStore& ProgramSettings() {
    auto& store = CurrentStore();
    if (!store) store = MakePlatformSettingsStore();
    return *store;
}

void UseSettingsStore(std::unique_ptr<SettingsStore> store) {
    // The earlier store is destroyed here, so references that ProgramSettings gave out before must
    // no longer be used. After a null store the next ProgramSettings call creates the platform's
    // store.
    CurrentStore() = std::move(store);
}

}  // namespace settings
