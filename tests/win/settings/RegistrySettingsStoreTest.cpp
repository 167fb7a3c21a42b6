/*
 * Checks that RegistrySettingsStore keeps settings addressed by application, section and key as
 * string values below the user's Software key. Most tests go through Write and Read alone; two
 * call the Windows API directly, to inspect what was stored or to plant a value of another type.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include "TestRegistryKey.h"
#include "settings/RegistrySettingsStore.h"

namespace settings {
namespace {

// Shared by the fixture and the store calls, so the tree the fixture deletes is the one the store
// writes to.
const std::wstring kApplication = L"TovimoTest.SettingsStore";

class RegistrySettingsStoreTest : public ::testing::Test {
protected:
    shell::TestRegistryKey testKey_{kApplication};
    RegistrySettingsStore store_;
};

TEST_F(RegistrySettingsStoreTest, WrittenTextReadsBackExactly) {
    // Blanks at both ends and a text of 4000 characters must survive unchanged.
    const std::wstring texts[] = {L"1", L"", L"  padded  ", L"القاهرة", L"{\\rtf1\\ansi x}", std::wstring(4000, L'x')};
    for (const auto& text : texts) {
        ASSERT_TRUE(store_.Write(kApplication, L"setting", L"value", text));
        EXPECT_EQ(store_.Read(kApplication, L"setting", L"value", L"default"), text);
    }
}

TEST_F(RegistrySettingsStoreTest, MissingKeySectionOrApplicationReadsAsTheDefault) {
    EXPECT_EQ(store_.Read(kApplication, L"ing", L"Check10", L"none"), L"none");
    // The reads below each differ from this entry in one part: key, section, then application.
    store_.Write(kApplication, L"ing", L"Check10", L"1");
    EXPECT_EQ(store_.Read(kApplication, L"ing", L"Check11", L"none"), L"none");
    EXPECT_EQ(store_.Read(kApplication, L"setting", L"Check10", L"none"), L"none");
    EXPECT_EQ(store_.Read(kApplication + L".Other", L"ing", L"Check10", L"none"), L"none");
}

TEST_F(RegistrySettingsStoreTest, SectionsAndKeysIgnoreLetterCase) {
    store_.Write(kApplication, L"setting", L"ff", L"04:30");
    EXPECT_EQ(store_.Read(kApplication, L"SETTING", L"FF", L""), L"04:30");
    // Rewriting under another spelling replaces the same entry.
    store_.Write(kApplication, L"Setting", L"Ff", L"05:00");
    EXPECT_EQ(store_.Read(kApplication, L"setting", L"ff", L""), L"05:00");
}

TEST_F(RegistrySettingsStoreTest, ValuesAreStringsInTheUsersSoftwareKey) {
    store_.Write(kApplication, L"ing", L"Slider2", L"7");
    wchar_t data[16] = {};
    // The size is passed in bytes, not characters.
    DWORD size = sizeof data;
    DWORD type = 0;
    ASSERT_EQ(RegGetValueW(HKEY_CURRENT_USER, (testKey_.SubkeyBelowUser() + L"\\ing").c_str(), L"Slider2",
                           RRF_RT_ANY, &type, data, &size),
              ERROR_SUCCESS);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(data, L"7");
}

TEST_F(RegistrySettingsStoreTest, ANonTextValueReadsAsTheDefault) {
    // Creates the section key, since RegOpenKeyExW opens only a key that exists.
    store_.Write(kApplication, L"ing", L"x", L"");
    HKEY section = nullptr;
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, (testKey_.SubkeyBelowUser() + L"\\ing").c_str(), 0, KEY_SET_VALUE,
                            &section),
              ERROR_SUCCESS);
    DWORD number = 5;
    RegSetValueExW(section, L"Number", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number);
    RegCloseKey(section);
    EXPECT_EQ(store_.Read(kApplication, L"ing", L"Number", L"default"), L"default");
}

TEST(ProgramSettings, IsTheRegistryStoreOnWindows) {
    // The pointer form of dynamic_cast yields null for another type, where a reference cast would
    // throw.
    EXPECT_NE(dynamic_cast<RegistrySettingsStore*>(&ProgramSettings()), nullptr);
}

}  // namespace
}  // namespace settings
