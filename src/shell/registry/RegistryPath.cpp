/*
 * Splits a path at its first backslash and looks the part before it up in one table of long and
 * short root names. SplitRegistryPath turns the match into a root and a subkey for opening keys,
 * while LongFormPath only rewrites the root and gives a path with an unknown root back unchanged.
 */
#include "shell/registry/RegistryPath.h"

#include <cwctype>
#include <iterator>

#include "shell/registry/RegistryTexts.h"

namespace shell {

namespace {

struct RootName {
    const wchar_t* longForm;
    const wchar_t* shortForm;
    RegistryRoot root;
};

constexpr RootName kRootNames[] = {
    {kClassesRootLong, kClassesRootShort, RegistryRoot::ClassesRoot},
    {kCurrentUserLong, kCurrentUserShort, RegistryRoot::CurrentUser},
    {kLocalMachineLong, kLocalMachineShort, RegistryRoot::LocalMachine},
    {kUsersLong, kUsersShort, RegistryRoot::Users},
    {kPerformanceDataLong, kPerformanceDataShort, RegistryRoot::PerformanceData},
    {kCurrentConfigLong, kCurrentConfigShort, RegistryRoot::CurrentConfig},
    {kDynDataLong, kDynDataShort, RegistryRoot::DynData},
};

bool EqualsIgnoringCase(const std::wstring& text, const wchar_t* name) {
    std::size_t i = 0;
    for (; i < text.size() && name[i]; ++i) {
        if (std::towupper(text[i]) != std::towupper(name[i])) return false;
    }
    // Both must end together, so a mere prefix such as "HKEY" matches no root.
    return i == text.size() && !name[i];
}

// Only the first level names a root: a subkey that happens to contain a root's name is left alone.
const RootName* FindRoot(const std::wstring& name) {
    for (const auto& root : kRootNames) {
        if (EqualsIgnoringCase(name, root.longForm) || EqualsIgnoringCase(name, root.shortForm)) return &root;
    }
    return nullptr;
}

}  // namespace

RegistryPath SplitRegistryPath(const std::wstring& keyPath) {
    auto slash = keyPath.find(L'\\');
    // Without a backslash, slash is npos and substr takes the whole path as the root name.
    const RootName* root = FindRoot(keyPath.substr(0, slash));
    RegistryPath path;
    path.root = root ? root->root : RegistryRoot::None;
    if (slash != std::wstring::npos) path.subkey = keyPath.substr(slash + 1);
    return path;
}

std::wstring LongFormPath(const std::wstring& keyPath) {
    auto slash = keyPath.find(L'\\');
    const RootName* root = FindRoot(keyPath.substr(0, slash));
    if (!root) return keyPath;
    // The tail keeps its backslash: "hkcu\Software" splits at 4 and becomes "HKEY_CURRENT_USER"
    // plus "\Software".
    return slash == std::wstring::npos ? std::wstring(root->longForm) : root->longForm + keyPath.substr(slash);
}

}  // namespace shell
