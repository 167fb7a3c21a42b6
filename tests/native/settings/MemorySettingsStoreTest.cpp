/*
 * Checks the in-memory settings store on its own, then the program-wide access to a store through
 * ProgramSettings. Values are addressed by application, section and key, and the caller supplies
 * the default for a missing one.
 */
#include <gtest/gtest.h>

#include "settings/MemorySettingsStore.h"

namespace settings {
namespace {

TEST(MemorySettingsStore, MissingKeyReadsAsTheCallersDefault) {
    MemorySettingsStore store;
    EXPECT_EQ(store.Read(L"Tovimo", L"ing", L"Check10", L""), L"");
    EXPECT_EQ(store.Read(L"Tovimo", L"ing", L"Check10", L"fallback"), L"fallback");
    store.Write(L"Tovimo", L"ing", L"Check10", L"1");
    // Each of these reads differs from the written entry in just one part: key, section or
    // application.
    EXPECT_EQ(store.Read(L"Tovimo", L"ing", L"Check11", L"fallback"), L"fallback");
    EXPECT_EQ(store.Read(L"Tovimo", L"setting", L"Check10", L"fallback"), L"fallback");
    EXPECT_EQ(store.Read(L"VarivizUV", L"ing", L"Check10", L"fallback"), L"fallback");
}

TEST(MemorySettingsStore, SectionsAndKeysIgnoreLetterCase) {
    MemorySettingsStore store;
    ASSERT_TRUE(store.Write(L"Tovimo", L"setting", L"ff", L"04:30"));
    EXPECT_EQ(store.Read(L"Tovimo", L"Setting", L"FF", L""), L"04:30");
    EXPECT_EQ(store.Read(L"Tovimo", L"SETTING", L"Ff", L""), L"04:30");
    // Writing under another spelling replaces the same entry and does not add a second one.
    store.Write(L"Tovimo", L"SETTING", L"FF", L"05:00");
    EXPECT_EQ(store.Read(L"Tovimo", L"setting", L"ff", L""), L"05:00");
}

TEST(MemorySettingsStore, KeepsTextsExactlyAndEmptyTextIsAValue) {
    MemorySettingsStore store;
    const std::wstring city = L"القاهرة";
    store.Write(L"Tovimo", L"setting", L"texcvt24", city);
    store.Write(L"Tovimo", L"ing", L"xpSpin5", L"");
    EXPECT_EQ(store.Read(L"Tovimo", L"setting", L"texcvt24", L""), city);
    // An empty stored text wins over the default 80.
    EXPECT_EQ(store.Read(L"Tovimo", L"ing", L"xpSpin5", L"80"), L"");
}

TEST(ProgramSettings, EveryCallerReachesTheOneStoreUntilItIsReplaced) {
    ProgramSettings().Write(L"Tovimo", L"ing", L"Check5", L"1");
    EXPECT_EQ(ProgramSettings().Read(L"tovimo", L"ING", L"check5", L""), L"1");

    // Ownership of the new store passes to the program. The value written above is gone with the
    // old store, and the replacement stays in use after this test.
    UseSettingsStore(std::make_unique<MemorySettingsStore>());
    EXPECT_EQ(ProgramSettings().Read(L"Tovimo", L"ing", L"Check5", L"none"), L"none");
}

}  // namespace
}  // namespace settings
