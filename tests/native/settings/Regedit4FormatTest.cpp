/*
 * Checks both directions of the REGEDIT4 text format. FormatRegedit4Block writes one key with its
 * values, and ParseRegedit4 turns a whole file into an ordered list of steps, or nullopt if the
 * header is refused. The steps only describe writes and deletions, so the tests can inspect them
 * without touching the registry.
 */
#include <gtest/gtest.h>

#include "shell/registry/Regedit4Format.h"

namespace shell {
namespace {

using Action = ImportStep::Action;

TEST(Regedit4Format, ExportBlockListsDefaultStringsBinariesThenNumbers) {
    ExportedKey key;
    key.path = L"HKEY_CURRENT_USER\\Software\\T";
    key.defaultText = L"main";
    key.strings = {{L"City", L"Cairo"}, {L"Say", L"a \"quoted\" c:\\path"}};
    key.binaries = {{L"Bytes", std::string("\x01\xA0\xFF", 3)}, {L"None", std::string()}};
    key.dwords = {{L"Ten", 10}, {L"Minus", -1}};
    // Lines end in CR LF and an empty line closes the block. Numbers are written as eight digits
    // of their 32-bit pattern, so 10 becomes 0000000A and -1 becomes FFFFFFFF.
    EXPECT_EQ(FormatRegedit4Block(key),
              L"[HKEY_CURRENT_USER\\Software\\T]\r\n"
              L"@=\"main\"\r\n"
              L"\"City\"=\"Cairo\"\r\n"
              L"\"Say\"=\"a \"quoted\" c:\\path\"\r\n"
              L"\"Bytes\"=hex:01,A0,FF\r\n"
              L"\"None\"=hex:\r\n"
              L"\"Ten\"=dword:0000000A\r\n"
              L"\"Minus\"=dword:FFFFFFFF\r\n"
              L"\r\n");
}

// An absent default text writes no @ line at all.
TEST(Regedit4Format, KeyWithoutValuesIsItsLineAndAnEmptyLine) {
    EXPECT_EQ(FormatRegedit4Block({L"HKEY_USERS\\x", std::nullopt, {}, {}, {}}), L"[HKEY_USERS\\x]\r\n\r\n");
    EXPECT_EQ(Regedit4FileStart(), L"REGEDIT4\r\n\r\n");
}

struct RefusedCase {
    const char* name;
    const wchar_t* text;
};

// The header has to be the entire first line, ended by CR LF or the end of the file. With LF alone
// the first line does not end after the header, so it does not match.
TEST(Regedit4Format, ImportRefusesAFileWithoutTheHeaderLine) {
    const RefusedCase cases[] = {
        {"empty file", L""},
        {"lines broken at LF only", L"REGEDIT4\n\n[HKCU\\x]\n\"a\"=\"b\"\n"},
        {"other header", L"Windows Registry Editor Version 5.00\r\n\r\n[HKCU\\x]\r\n"},
        {"header with a blank", L"REGEDIT4 \r\n[HKCU\\x]\r\n"},
        {"header not first", L"\r\nREGEDIT4\r\n"},
    };
    for (const auto& c : cases) EXPECT_FALSE(ParseRegedit4(c.text).has_value()) << c.name;
}

TEST(Regedit4Format, HeaderIgnoresCaseAndMayBeAllTheFileHolds) {
    // An empty list means the file was accepted but asks for nothing, unlike the nullopt of a
    // refused file.
    EXPECT_EQ(ParseRegedit4(L"regedit4")->size(), 0u);
    EXPECT_EQ(ParseRegedit4(L"Regedit4\r\n\r\n")->size(), 0u);
}

struct StepCase {
    const wchar_t* valueLine;
    Action action;
    const wchar_t* name;
    const wchar_t* text;
    // Filled for DWORD steps only. The other actions expect 0 here, just as DWORD and delete steps
    // expect an empty text.
    std::int32_t number;
};

TEST(Regedit4Format, ValueLinesBecomeWritesAndDeletes) {
    // Hex bytes come out separated by blanks, the form HexTextToBytes reads. A DWORD is read up to
    // the first non-digit, so 1Fz9 gives 0x1F, which is 31, and FFFFFFFF gives -1. Blanks around
    // the whole line are trimmed, but those beside the equals sign stay in the name and the text.
    const StepCase cases[] = {
        {L"\"City\"=\"Cairo\"", Action::WriteString, L"City", L"Cairo", 0},
        {L"@=\"main\"", Action::WriteString, L"@", L"main", 0},
        {L"\"Bytes\"=hex:01,a0,FF", Action::WriteBinary, L"Bytes", L"01 a0 FF", 0},
        {L"\"Bytes\"=HEX:", Action::WriteBinary, L"Bytes", L"", 0},
        {L"\"Ten\"=dword:0000000A", Action::WriteDWORD, L"Ten", L"", 10},
        {L"\"Minus\"=dword:FFFFFFFF", Action::WriteDWORD, L"Minus", L"", -1},
        {L"\"Part\"=DWORD:1Fz9", Action::WriteDWORD, L"Part", L"", 31},
        {L"\"Nothing\"=dword:", Action::WriteDWORD, L"Nothing", L"", 0},
        {L"\"Old\"=-", Action::KillValue, L"Old", L"", 0},
        {L"\"Say\"=\"a \"quoted\" word\"", Action::WriteString, L"Say", L"a quoted word", 0},
        {L"\"Eq\"=\"a=b\"", Action::WriteString, L"Eq", L"a", 0},
        {L"\"Dir\"=\"c:\\\\x\"", Action::WriteString, L"Dir", L"c:\\\\x", 0},
        {L"\"Exp\"=hex(2):41,00", Action::WriteString, L"Exp", L"hex(2):41,00", 0},
        {L"   \"Padded\"=\"v\"   ", Action::WriteString, L"Padded", L"v", 0},
        {L"\"Spaced\" = \"v\"", Action::WriteString, L"Spaced ", L" v", 0},
    };
    for (const auto& c : cases) {
        // Each row is wrapped in a minimal file with one key, so it should give exactly one step.
        auto steps = ParseRegedit4(std::wstring(L"REGEDIT4\r\n\r\n[HKCU\\T]\r\n") + c.valueLine + L"\r\n");
        ASSERT_TRUE(steps.has_value()) << c.valueLine;
        // An assertion, not an expectation, because front() on an empty list is undefined.
        ASSERT_EQ(steps->size(), 1u) << c.valueLine;
        const ImportStep& step = steps->front();
        EXPECT_EQ(step.action, c.action) << c.valueLine;
        EXPECT_EQ(step.path, L"HKCU\\T") << c.valueLine;
        EXPECT_EQ(step.name, c.name) << c.valueLine;
        EXPECT_EQ(step.text, c.text) << c.valueLine;
        EXPECT_EQ(step.number, c.number) << c.valueLine;
    }
}

// A DWORD with nine digits is dropped as a whole, not shortened to eight.
TEST(Regedit4Format, LinesThatAreNoValuesAreSkipped) {
    const wchar_t* lines[] = {L"", L"; a comment", L"no equals sign", L"\"Big\"=dword:123456789"};
    for (const wchar_t* line : lines) {
        auto steps = ParseRegedit4(std::wstring(L"REGEDIT4\r\n[HKCU\\T]\r\n") + line + L"\r\n");
        ASSERT_TRUE(steps.has_value());
        EXPECT_TRUE(steps->empty()) << line;
    }
}

// One line gives two steps, and their order matters: run the other way round, the write would
// leave an empty default value behind. The write names the value @, the deletion uses the empty
// name.
TEST(Regedit4Format, EmptyDefaultIsWrittenThenDeleted) {
    auto steps = ParseRegedit4(L"REGEDIT4\r\n[HKCU\\T]\r\n@=\"\"\r\n");
    ASSERT_EQ(steps->size(), 2u);
    EXPECT_EQ((*steps)[0].action, Action::WriteString);
    EXPECT_EQ((*steps)[0].name, L"@");
    EXPECT_EQ((*steps)[1].action, Action::KillValue);
    EXPECT_EQ((*steps)[1].name, L"");
}

// After a deleted key no key is open, so the value "a" gives no step. That leaves one deletion and
// two writes, each write carrying the path of the nearest key line above it.
TEST(Regedit4Format, DeletedKeyTakesNoValuesAndTheNextKeyDoes) {
    auto steps = ParseRegedit4(
        L"REGEDIT4\r\n\r\n"
        L"[-HKCU\\Gone]\r\n\"a\"=\"1\"\r\n\r\n"
        L"[HKCU\\Kept]\r\n\"b\"=\"2\"\r\n\r\n"
        L"[HKCU\\Kept\\Sub]\r\n\"c\"=dword:00000003\r\n");
    ASSERT_EQ(steps->size(), 3u);
    EXPECT_EQ((*steps)[0].action, Action::KillKey);
    EXPECT_EQ((*steps)[0].path, L"HKCU\\Gone");
    EXPECT_EQ((*steps)[1].path, L"HKCU\\Kept");
    EXPECT_EQ((*steps)[1].name, L"b");
    EXPECT_EQ((*steps)[2].path, L"HKCU\\Kept\\Sub");
    EXPECT_EQ((*steps)[2].number, 3);
}

// The continuation line has no equals sign, so it is skipped like any other line that is no value,
// and the trailing backslash stays in the text.
TEST(Regedit4Format, ValueLinesBeforeAnyKeyAreSkippedAndAContinuedLineKeepsItsFirstLine) {
    auto steps = ParseRegedit4(
        L"REGEDIT4\r\n\"orphan\"=\"x\"\r\n"
        L"[HKCU\\T]\r\n\"Long\"=\"first\\\r\n  second\"\r\n");
    ASSERT_EQ(steps->size(), 1u);
    EXPECT_EQ((*steps)[0].name, L"Long");
    EXPECT_EQ((*steps)[0].text, L"first\\");
}

}  // namespace
}  // namespace shell
