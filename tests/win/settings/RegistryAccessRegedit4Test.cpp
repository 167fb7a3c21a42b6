/*
 * Checks export to and import from registry files in the REGEDIT4 form, comparing files byte for
 * byte and reading values back. Each test gets a key under the current user and the name of a file
 * that does not exist yet, which export needs because it refuses to overwrite. Calls take the
 * key's short path, while the files spell out the root key's name. Export and import return 1 when
 * done and 0 when refused.
 */
#include <gtest/gtest.h>

#include <windows.h>

#include <fstream>
#include <iterator>

#include "TestRegistryKey.h"
#include "shell/registry/RegistryAccess.h"

namespace shell {
namespace {

// Binary mode keeps each CR LF pair as it is, so the comparisons cover line ends too. A file that
// cannot be opened gives empty text.
std::string ReadBytes(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::wstring& path, const std::string& bytes) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // next call reads it. Earlier content is replaced.
    std::ofstream(path.c_str(), std::ios::binary) << bytes;
}

// A text value read past the registry class, which reads no more than 254 characters.
std::wstring RawText(const std::wstring& subkey, const std::wstring& name) {
    std::wstring text(1024, L'\0');
    DWORD size = static_cast<DWORD>(text.size() * sizeof(wchar_t));
    if (RegGetValueW(HKEY_CURRENT_USER, subkey.c_str(), name.c_str(), RRF_RT_REG_SZ, nullptr, text.data(), &size) !=
        ERROR_SUCCESS) {
        return {};
    }
    // The size comes back in bytes and includes the closing null: 400 characters give 802, and 802
    // / 2 - 1 = 400.
    text.resize(size / sizeof(wchar_t) - 1);
    return text;
}

class RegistryAccessRegedit4Test : public ::testing::Test {
protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        GetTempPathW(MAX_PATH, temp);
        file_ = std::wstring(temp) + L"tovimo-regedit4-" + std::to_wstring(GetCurrentProcessId()) + L".reg";
        // A file left by an earlier run under the same process id would make export refuse.
        DeleteFileW(file_.c_str());
    }
    void TearDown() override { DeleteFileW(file_.c_str()); }

    // Must stay above base_ and long_: members are initialised in the order of declaration, and
    // both are read from this one.
    TestRegistryKey testKey_{L"TovimoTest.Regedit4"};
    std::wstring base_ = testKey_.ShortPath();
    std::wstring long_ = testKey_.LongPath();
    std::wstring file_;
    RegistryAccess registry_;
};

// The values are written with their kinds mixed, but the file groups them: the default value, then
// texts, binary values and numbers. Keys go depth first, so A\Deep comes before B. Quotes and
// backslashes in "Say" are written without escapes, -1 becomes FFFFFFFF, 10 becomes 0000000A, and
// an empty binary value leaves nothing after "hex:".
TEST_F(RegistryAccessRegedit4Test, ExportWritesEachKeyBeforeItsSubkeys) {
    registry_.WriteString(base_, L"@", L"main");
    registry_.WriteBinary(base_, L"Bytes", L"01 A0 FF");
    registry_.WriteString(base_, L"City", L"Cairo");
    registry_.WriteDWORD(base_, L"Minus", -1);
    registry_.WriteBinary(base_, L"None", L"");
    registry_.WriteString(base_, L"Say", L"a \"b\" c:\\d");
    registry_.WriteDWORD(base_, L"Ten", 10);
    registry_.WriteString(base_ + L"\\A", L"x", L"1");
    registry_.CreateKey(base_ + L"\\A\\Deep");
    registry_.WriteDWORD(base_ + L"\\B", L"y", 2);

    ASSERT_EQ(registry_.ExportToReg(base_, file_, true), 1);
    const std::string root = "[HKEY_CURRENT_USER\\Software\\TovimoTest.Regedit4";
    EXPECT_EQ(ReadBytes(file_),
              "REGEDIT4\r\n\r\n" +
                  root + "]\r\n"
                  "@=\"main\"\r\n"
                  "\"City\"=\"Cairo\"\r\n"
                  "\"Say\"=\"a \"b\" c:\\d\"\r\n"
                  "\"Bytes\"=hex:01,A0,FF\r\n"
                  "\"None\"=hex:\r\n"
                  "\"Minus\"=dword:FFFFFFFF\r\n"
                  "\"Ten\"=dword:0000000A\r\n"
                  "\r\n" +
                  root + "\\A]\r\n\"x\"=\"1\"\r\n\r\n" +
                  root + "\\A\\Deep]\r\n\r\n" +
                  root + "\\B]\r\n\"y\"=dword:00000002\r\n\r\n");
}

TEST_F(RegistryAccessRegedit4Test, ExportWithoutSubkeysWritesOneBlock) {
    // The value lies in the subkey only, so the exported block is the bare header of the main key.
    registry_.WriteString(base_ + L"\\A", L"x", L"1");
    ASSERT_EQ(registry_.ExportToReg(base_, file_, false), 1);
    EXPECT_EQ(ReadBytes(file_), "REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\TovimoTest.Regedit4]\r\n\r\n");
}

TEST_F(RegistryAccessRegedit4Test, ExportRefusesAnExistingFileAndLeavesItAlone) {
    // The key exists, so the file already there is the only reason left for the refusal.
    registry_.CreateKey(base_);
    WriteBytes(file_, "keep me");
    EXPECT_EQ(registry_.ExportToReg(base_, file_, true), 0);
    EXPECT_EQ(ReadBytes(file_), "keep me");
}

TEST_F(RegistryAccessRegedit4Test, ExportOfAMissingKeyFails) {
    EXPECT_EQ(registry_.ExportToReg(base_ + L"\\Missing", file_, true), 0);
}

TEST_F(RegistryAccessRegedit4Test, ExportShowsEachPathInTheOutputBox) {
    registry_.CreateKey(base_ + L"\\Sub");
    HWND box = CreateWindowExW(0, L"EDIT", L"", WS_POPUP, 0, 0, 200, 20, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(registry_.ExportToReg(base_, file_, true, box), 1);
    wchar_t shown[256] = {};
    GetWindowTextW(box, shown, 256);
    // The box holds one path at a time. The main key is exported before its subkey, so the
    // subkey's path is the one left.
    EXPECT_EQ(std::wstring(shown), long_ + L"\\Sub");
    DestroyWindow(box);
}

TEST_F(RegistryAccessRegedit4Test, ExportThenImportRestoresTheValues) {
    const std::wstring arabic = L"القاهرة";
    registry_.WriteString(base_, L"@", L"main");
    registry_.WriteString(base_, L"City", arabic);
    // Longer than the 254 characters the registry class reads, so the check after the import goes
    // through RawText.
    registry_.WriteString(base_, L"Long", std::wstring(400, L'x'));
    registry_.WriteDWORD(base_, L"Ten", 10);
    registry_.WriteDWORD(base_, L"Minus", -1);
    registry_.WriteBinary(base_, L"Bytes", L"00 0A FF");
    registry_.WriteString(base_, L"Quoted", L"say \"hi\"");
    registry_.WriteDWORD(base_ + L"\\Sub", L"n", 3);
    ASSERT_EQ(registry_.ExportToReg(base_, file_, true), 1);
    // The subkey is removed first, so the main key has none left when its turn comes.
    ASSERT_EQ(registry_.KillKey(base_ + L"\\Sub"), 1);
    ASSERT_EQ(registry_.KillKey(base_), 1);

    // Switched off to show that the import switches it on, as it must to bring back the removed
    // keys, and leaves it on afterwards.
    registry_.SetCreatesMissingKeys(false);
    ASSERT_EQ(registry_.ImportFromReg(file_), 1);
    EXPECT_TRUE(registry_.CreatesMissingKeys());
    // The default value is written under the name "@" and read back under the empty name.
    EXPECT_EQ(registry_.ReadString(base_, L"", L""), L"main");
    EXPECT_EQ(registry_.ReadString(base_, L"City", L""), arabic);
    EXPECT_EQ(RawText(testKey_.SubkeyBelowUser(), L"Long"), std::wstring(400, L'x'));
    EXPECT_EQ(registry_.ReadDWORD(base_, L"Ten", 0), 10);
    EXPECT_EQ(registry_.ReadDWORD(base_, L"Minus", 0), -1);
    EXPECT_EQ(registry_.ReadBinary(base_, L"Bytes", L""), L"00 0A FF");
    EXPECT_EQ(registry_.ReadString(base_, L"Quoted", L""), L"say hi");  // every quote of a line is dropped
    EXPECT_EQ(registry_.ReadDWORD(base_ + L"\\Sub", L"n", 0), 3);
}

struct RefusedFile {
    const char* name;
    std::string bytes;
};

TEST_F(RegistryAccessRegedit4Test, ImportRefusesFilesWithoutTheHeaderAndAppliesNothing) {
    const std::string body = "[HKEY_CURRENT_USER\\Software\\TovimoTest.Regedit4]\r\n\"v\"=\"x\"\r\n";
    // The same key and value serve the refused files that have content. The first differs from an
    // accepted file only in its line ends.
    const RefusedFile cases[] = {
        {"LF line ends", "REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\TovimoTest.Regedit4]\n\"v\"=\"x\"\n"},
        {"version 5 header", "Windows Registry Editor Version 5.00\r\n\r\n" + body},
        {"no header", body},
        {"empty", ""},
    };
    for (const auto& c : cases) {
        WriteBytes(file_, c.bytes);
        EXPECT_EQ(registry_.ImportFromReg(file_), 0) << c.name;
        // A refused file must not even create the key, which also leaves the next case a clean
        // start.
        EXPECT_FALSE(registry_.KeyExists(base_)) << c.name;
    }
    DeleteFileW(file_.c_str());
    EXPECT_EQ(registry_.ImportFromReg(file_), 0);
}

TEST_F(RegistryAccessRegedit4Test, ImportDeletesKeysAndValuesAndStoresTextAsTheFileHasIt) {
    registry_.WriteString(base_ + L"\\Gone", L"old", L"1");
    registry_.WriteString(base_, L"old", L"1");
    registry_.WriteString(base_, L"@", L"main");
    // The header is accepted in small letters. The value "ignored" stands under a deleted key, so
    // it must neither bring that key back nor land in another.
    WriteBytes(file_,
               "regedit4\r\n\r\n"
               "[-HKEY_CURRENT_USER\\Software\\TovimoTest.Regedit4\\Gone]\r\n"
               "\"ignored\"=\"1\"\r\n\r\n"
               "[HKEY_CURRENT_USER\\Software\\TovimoTest.Regedit4]\r\n"
               "; a comment\r\n"
               "\"old\"=-\r\n"
               "@=\"\"\r\n"
               "\"Eq\"=\"a=b\"\r\n"
               "\"Dir\"=\"c:\\\\x\"\r\n"
               "\"Exp\"=hex(2):41,00\r\n"
               "\"Bad\"=hex:0G\r\n");
    // The import reports success although the "Bad" line holds an invalid hex digit: that value
    // alone is left out.
    ASSERT_EQ(registry_.ImportFromReg(file_), 1);
    EXPECT_FALSE(registry_.KeyExists(base_ + L"\\Gone"));
    EXPECT_FALSE(registry_.ValueExists(base_, L"ignored"));
    EXPECT_FALSE(registry_.ValueExists(base_, L"old"));
    // An empty text for "@" removes the default value "main" stored above instead of emptying it.
    EXPECT_FALSE(registry_.ValueExists(base_, L""));
    // The text ends at its own equals sign, so "a=b" is stored as "a".
    EXPECT_EQ(registry_.ReadString(base_, L"Eq", L""), L"a");
    // The file's two backslashes are both stored: import undoes no escapes, just as export writes
    // none.
    EXPECT_EQ(registry_.ReadString(base_, L"Dir", L""), L"c:\\\\x");
    // A kind of value that the import does not decode is stored as the text after the equals sign.
    EXPECT_EQ(registry_.ReadString(base_, L"Exp", L""), L"hex(2):41,00");
    EXPECT_FALSE(registry_.ValueExists(base_, L"Bad"));
}

}  // namespace
}  // namespace shell
