/*
 * Exercises RegistryAccess against the real registry of the current user: keys, string, number and
 * binary values, enumeration and hex text. The fixture supplies a private key and a path to it,
 * and a test writes through registry_ and reads back through the same object. Return codes follow
 * one pattern: nonzero for a change that succeeded, 0 for one refused or failed, while
 * enumerations return a count or -1.
 */
#include <gtest/gtest.h>

#include "TestRegistryKey.h"
#include "shell/registry/RegistryAccess.h"

namespace shell {
namespace {

class RegistryAccessTest : public ::testing::Test {
protected:
    // Googletest builds a new fixture for each test, so this member's constructor and destructor
    // clear the key around each one.
    TestRegistryKey testKey_{L"TovimoTest.RegistryAccess"};
    // Must stay below testKey_: members are initialised in declaration order, and this one calls
    // it.
    std::wstring base_ = testKey_.ShortPath();
    RegistryAccess registry_;
};

TEST_F(RegistryAccessTest, CreatesTestsAndKillsKeys) {
    EXPECT_FALSE(registry_.KeyExists(base_));
    // One call creates the whole chain: base, A and B.
    EXPECT_NE(registry_.CreateKey(base_ + L"\\A\\B"), 0);
    EXPECT_TRUE(registry_.KeyExists(base_ + L"\\A\\B"));
    EXPECT_TRUE(registry_.HaveSubkey(base_ + L"\\A"));
    EXPECT_FALSE(registry_.HaveSubkey(base_ + L"\\A\\B"));

    // A key with subkeys is refused, and the refusal is reported.
    EXPECT_EQ(registry_.KillKey(base_ + L"\\A"), 0);
    EXPECT_TRUE(registry_.KeyExists(base_ + L"\\A"));
    // B has no subkeys, so it can go; a second attempt finds nothing to delete and returns 0.
    EXPECT_NE(registry_.KillKey(base_ + L"\\A\\B"), 0);
    EXPECT_FALSE(registry_.KeyExists(base_ + L"\\A\\B"));
    EXPECT_EQ(registry_.KillKey(base_ + L"\\A\\B"), 0);
}

TEST_F(RegistryAccessTest, LongLowerCaseAndShortRootNamesAddressTheSameKey) {
    registry_.WriteString(testKey_.LongPath(), L"v", L"same");
    // Spelled out by hand, so the part after the root must match the name given to testKey_.
    std::wstring lower = L"hkey_current_user\\Software\\TovimoTest.RegistryAccess";
    EXPECT_EQ(registry_.ReadString(lower, L"v", L""), L"same");
    EXPECT_EQ(registry_.ReadString(base_, L"v", L""), L"same");
}

TEST_F(RegistryAccessTest, EveryOperationFailsUnderAnUnknownRoot) {
    const std::wstring path = L"HKXX\\Software\\TovimoTest.RegistryAccess";
    // The lists start non-empty so that a cleared list can be told from an untouched one: EnumKeys
    // empties its list on failure, EnumValues does not.
    std::vector<std::wstring> keys{L"emptied"};
    std::vector<std::wstring> names{L"kept"};
    std::vector<RegistryValue> values{std::monostate{}};
    EXPECT_EQ(registry_.CreateKey(path), 0);
    EXPECT_EQ(registry_.KillKey(path), 0);
    EXPECT_FALSE(registry_.KeyExists(path));
    EXPECT_FALSE(registry_.HaveSubkey(path));
    EXPECT_EQ(registry_.EnumKeys(path, keys), -1);
    EXPECT_TRUE(keys.empty());
    EXPECT_EQ(registry_.WriteString(path, L"v", L"x"), 0);
    EXPECT_EQ(registry_.WriteDWORD(path, L"v", 1), 0);
    EXPECT_EQ(registry_.WriteBinary(path, L"v", L"01"), 0);
    EXPECT_EQ(registry_.ReadString(path, L"v", L"def"), L"def");
    EXPECT_EQ(registry_.ReadDWORD(path, L"v", 7), 7);
    EXPECT_EQ(registry_.ReadBinary(path, L"v", L"def"), L"def");
    EXPECT_EQ(registry_.KillValue(path, L"v"), 0);
    EXPECT_FALSE(registry_.ValueExists(path, L"v"));
    EXPECT_EQ(registry_.EnumValues(path, names, values, -1), -1);
    EXPECT_EQ(names.size(), 1u);  // value lists are left as they were
    EXPECT_EQ(values.size(), 1u);
}

TEST_F(RegistryAccessTest, WritesCreateAMissingKeyOnlyWhenAllowed) {
    EXPECT_TRUE(registry_.CreatesMissingKeys());
    // The fixture has left the key absent, so with creation off each kind of write returns 0 and
    // none brings the key into being.
    registry_.SetCreatesMissingKeys(false);
    EXPECT_EQ(registry_.WriteString(base_, L"v", L"x"), 0);
    EXPECT_EQ(registry_.WriteDWORD(base_, L"v", 1), 0);
    EXPECT_EQ(registry_.WriteBinary(base_, L"v", L"01"), 0);
    EXPECT_FALSE(registry_.KeyExists(base_));
    registry_.SetCreatesMissingKeys(true);
    EXPECT_NE(registry_.WriteString(base_, L"v", L"x"), 0);
    EXPECT_EQ(registry_.ReadString(base_, L"v", L""), L"x");
}

TEST_F(RegistryAccessTest, AtNamesTheDefaultValueForStringsOnly) {
    registry_.WriteString(base_, L"@", L"main");
    // This lands in a value literally named "@". Had it gone to the default value, the next read,
    // which uses the empty name, would not return "main".
    registry_.WriteDWORD(base_, L"@", 5);
    EXPECT_EQ(registry_.ReadString(base_, L"", L""), L"main");
    EXPECT_EQ(registry_.ReadDWORD(base_, L"@", 0), 5);
    // A key holds one value per name, so this replaces the number 5 stored under "@".
    registry_.WriteBinary(base_, L"@", L"0A");
    EXPECT_EQ(registry_.ReadBinary(base_, L"@", L""), L"0A");
}

struct StringCase {
    std::wstring stored;
    std::wstring read;
};

TEST_F(RegistryAccessTest, StringsReadBackUpTo254CharactersWithoutLeadingBlanks) {
    // 254 characters is the longest string that comes back. At 255 the write still succeeds, but
    // the read gives the default instead of a shortened text. Leading blanks are lost and trailing
    // ones kept.
    const StringCase cases[] = {
        {L"plain", L"plain"},
        {L"", L""},
        {L"القاهرة", L"القاهرة"},
        {L"  lead and trail  ", L"lead and trail  "},
        {std::wstring(254, L'x'), std::wstring(254, L'x')},
        {std::wstring(255, L'x'), L"default"},
    };
    for (const auto& c : cases) {
        // All rounds reuse the value "s", so a failed write has to end the test; otherwise the
        // read would see the previous round's text.
        ASSERT_NE(registry_.WriteString(base_, L"s", c.stored), 0);
        EXPECT_EQ(registry_.ReadString(base_, L"s", L"default"), c.read) << c.stored.size();
    }
    EXPECT_EQ(registry_.ReadString(base_, L"missing", L"default"), L"default");
}

TEST_F(RegistryAccessTest, NumbersAndBinaryDataRoundTrip) {
    // The registry stores a DWORD as 32 unsigned bits, so -1 is held as 0xFFFFFFFF and must come
    // back signed. The default 99 is not among the numbers, so a fallback cannot pass for a
    // successful read.
    for (std::int32_t number : {0, 10, -1, INT32_MIN, INT32_MAX}) {
        ASSERT_NE(registry_.WriteDWORD(base_, L"n", number), 0);
        EXPECT_EQ(registry_.ReadDWORD(base_, L"n", 99), number);
    }
    EXPECT_EQ(registry_.ReadDWORD(base_, L"missing", 99), 99);
    // Digits stored as a string are not converted: the type differs, so the default is returned.
    registry_.WriteString(base_, L"text", L"1234");
    EXPECT_EQ(registry_.ReadDWORD(base_, L"text", 99), 99);

    // Blanks and lower case are accepted on input; reading gives upper-case pairs with single
    // blanks between them and none in front.
    ASSERT_NE(registry_.WriteBinary(base_, L"b", L" 00 0a ff"), 0);
    EXPECT_EQ(registry_.ReadBinary(base_, L"b", L"default"), L"00 0A FF");
    // Empty text stores a value of no bytes, which reads as empty text and not as the default.
    ASSERT_NE(registry_.WriteBinary(base_, L"empty", L""), 0);
    EXPECT_TRUE(registry_.ValueExists(base_, L"empty"));
    EXPECT_EQ(registry_.ReadBinary(base_, L"empty", L"default"), L"");
    // G is no hex digit, so the write is refused and no value is left behind.
    EXPECT_EQ(registry_.WriteBinary(base_, L"bad", L"0G"), 0);
    EXPECT_FALSE(registry_.ValueExists(base_, L"bad"));
    EXPECT_EQ(registry_.ReadBinary(base_, L"missing", L"default"), L"default");
}

TEST_F(RegistryAccessTest, KillValueReportsWhetherAValueWasDeleted) {
    registry_.WriteString(base_, L"v", L"x");
    EXPECT_TRUE(registry_.ValueExists(base_, L"v"));
    EXPECT_NE(registry_.KillValue(base_, L"v"), 0);
    EXPECT_FALSE(registry_.ValueExists(base_, L"v"));
    EXPECT_EQ(registry_.KillValue(base_, L"v"), 0);
}

TEST_F(RegistryAccessTest, EnumeratesSubkeysAndValuesByType) {
    registry_.CreateKey(base_ + L"\\One");
    registry_.CreateKey(base_ + L"\\Two");
    // The stale entry shows that results replace the list's contents and are not appended.
    std::vector<std::wstring> keys{L"stale"};
    ASSERT_EQ(registry_.EnumKeys(base_, keys), 2);
    EXPECT_EQ(keys, (std::vector<std::wstring>{L"One", L"Two"}));
    EXPECT_EQ(registry_.EnumKeys(base_ + L"\\Missing", keys), -1);
    EXPECT_TRUE(keys.empty());

    // Written in name order, which is registry order everywhere.
    registry_.WriteBinary(base_, L"b", L"01A0");
    registry_.WriteDWORD(base_, L"d", -5);
    registry_.WriteBinary(base_, L"e", L"");
    registry_.WriteString(base_, L"s", L"text");
    std::vector<std::wstring> names{L"stale"};
    std::vector<RegistryValue> values;
    // A type of -1 selects values of all types; names and values run in parallel.
    ASSERT_EQ(registry_.EnumValues(base_, names, values, -1), 4);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"b", L"d", L"e", L"s"}));
    EXPECT_EQ(values, (std::vector<RegistryValue>{L"01 A0", -5, L"", L"text"}));

    ASSERT_EQ(registry_.EnumValues(base_, names, values, REG_BINARY), 2);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"b", L"e"}));
    // An existing key without values gives 0 and empties the lists, unlike the -1 for a failure.
    ASSERT_EQ(registry_.EnumValues(base_ + L"\\One", names, values, -1), 0);
    EXPECT_TRUE(names.empty());
}

TEST_F(RegistryAccessTest, HexTextOperations) {
    // The explicit length is needed because the first byte is zero, where a plain literal would
    // end.
    const std::string bytes("\x00\x0A\xFF", 3);
    // BinToStr puts a blank before each byte, the first included, unlike the text ReadBinary
    // returns.
    EXPECT_EQ(registry_.BinToStr(bytes), L" 00 0A FF");
    EXPECT_EQ(registry_.StrToBin(L"00 0a ff"), bytes);
    EXPECT_FALSE(registry_.isBinValid(L"0G"));
    EXPECT_FALSE(registry_.isBinValid(L"   "));
    EXPECT_TRUE(registry_.isBinValid(L"00 0a"));
}

}  // namespace
}  // namespace shell
