/*
 * Checks how a registry path is split into its root and subkey, and how a short root name is
 * written out in full. Both functions look at the first level of the path only.
 */
#include <gtest/gtest.h>

#include "shell/registry/RegistryPath.h"

namespace shell {
namespace {

struct SplitCase {
    const wchar_t* path;
    RegistryRoot root;
    const wchar_t* subkey;
};

// The subkey is what follows the first backslash, or empty if there is none. It is returned even
// when the root is unknown, so callers have to check for RegistryRoot::None themselves.
TEST(RegistryPath, SplitsTheRootNameInEitherFormAndAnyCase) {
    const SplitCase cases[] = {
        {L"HKEY_CURRENT_USER\\Software\\Tovimo", RegistryRoot::CurrentUser, L"Software\\Tovimo"},
        {L"hkey_current_user\\Software\\Tovimo", RegistryRoot::CurrentUser, L"Software\\Tovimo"},
        {L"HKCU\\Software\\Tovimo", RegistryRoot::CurrentUser, L"Software\\Tovimo"},
        {L"hkcu\\Software", RegistryRoot::CurrentUser, L"Software"},
        {L"HKLM", RegistryRoot::LocalMachine, L""},
        {L"HKEY_CLASSES_ROOT\\.txt", RegistryRoot::ClassesRoot, L".txt"},
        {L"HKUS\\.DEFAULT", RegistryRoot::Users, L".DEFAULT"},
        {L"HKEY_PERFORMANCE_DATA", RegistryRoot::PerformanceData, L""},
        {L"HKCC\\System", RegistryRoot::CurrentConfig, L"System"},
        {L"HKEY_DYN_DATA\\x", RegistryRoot::DynData, L"x"},
        {L"HKXX\\Software", RegistryRoot::None, L"Software"},
        {L"", RegistryRoot::None, L""},
        // Only the whole first level names the root.
        {L"HKCUX\\Software", RegistryRoot::None, L"Software"},
        {L"HKEY_CURRENT_USERS\\Software", RegistryRoot::None, L"Software"},
    };
    for (const auto& c : cases) {
        RegistryPath path = SplitRegistryPath(c.path);
        EXPECT_EQ(path.root, c.root) << c.path;
        EXPECT_EQ(path.subkey, c.subkey) << c.path;
    }
}

// A plain search and replace over the whole path would also change "hkcu-copy"; only the first
// level may be rewritten.
TEST(RegistryPath, SubkeysThatContainARootNameAreLeftAlone) {
    EXPECT_EQ(SplitRegistryPath(L"HKCU\\Software\\HKEY_CURRENT_USER.old").subkey, L"Software\\HKEY_CURRENT_USER.old");
    EXPECT_EQ(LongFormPath(L"hkcu\\Software\\hkcu-copy"), L"HKEY_CURRENT_USER\\Software\\hkcu-copy");
}

TEST(RegistryPath, LongFormNamesTheRootInFull) {
    EXPECT_EQ(LongFormPath(L"HKLM\\Software"), L"HKEY_LOCAL_MACHINE\\Software");
    EXPECT_EQ(LongFormPath(L"HKEY_USERS\\x"), L"HKEY_USERS\\x");
    EXPECT_EQ(LongFormPath(L"hkcc"), L"HKEY_CURRENT_CONFIG");
    // A path with an unknown root comes back unchanged, so the result is not proof of a valid
    // root.
    EXPECT_EQ(LongFormPath(L"Nowhere\\x"), L"Nowhere\\x");
}

}  // namespace
}  // namespace shell
