/*
 * Keeps settings in a map addressed by the folded application, section and key, so Read and Write
 * meet at the same entry whatever the case of A to Z; the values last as long as the store object.
 */
#include "settings/MemorySettingsStore.h"

namespace settings {

namespace {

// The registry folds case of names; names here are Latin, so folding ASCII gives the same identity.
std::wstring Folded(const std::wstring& name) {
    std::wstring folded = name;
    for (auto& c : folded) {
        if (c >= L'A' && c <= L'Z') c = static_cast<wchar_t>(c - L'A' + L'a');
    }
    return folded;
}

MemorySettingsStore::Address MakeAddress(const std::wstring& application, const std::wstring& section,
                                         const std::wstring& key) {
    return {Folded(application), Folded(section), Folded(key)};
}

}  // namespace

std::wstring MemorySettingsStore::Read(const std::wstring& application, const std::wstring& section,
                                       const std::wstring& key, const std::wstring& defaultValue) const {
    // Looked up with find because the index operator would add an empty entry for a missing key
    // and cannot be used in a const method.
    auto found = values_.find(MakeAddress(application, section, key));
    return found == values_.end() ? defaultValue : found->second;
}

bool MemorySettingsStore::Write(const std::wstring& application, const std::wstring& section,
                                const std::wstring& key, const std::wstring& value) {
    values_[MakeAddress(application, section, key)] = value;
    return true;
}

}  // namespace settings
