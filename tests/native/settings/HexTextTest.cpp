/*
 * Checks the conversion between raw bytes and hex text in both directions, and the separate
 * validity test for typed hex.
 */
#include <gtest/gtest.h>

#include "shell/registry/HexText.h"

namespace shell {
namespace {

// The explicit length is needed because the first byte is zero; without it the string would end
// there and be empty.
const std::string kThreeBytes("\x00\x0A\xFF", 3);

TEST(HexText, BytesBecomeUpperCasePairsEachAfterABlank) {
    EXPECT_EQ(BytesToHexText(kThreeBytes), L" 00 0A FF");
    EXPECT_EQ(BytesToHexText(std::string("\x01\xA0\xFF", 3)), L" 01 A0 FF");
    EXPECT_EQ(BytesToHexText(""), L"");
}

struct ParseCase {
    const wchar_t* text;
    std::optional<std::string> bytes;
};

TEST(HexText, PairsReadBackWithOrWithoutBlanksInEitherCase) {
    const ParseCase cases[] = {
        {L"00 0a ff", kThreeBytes},
        {L"000AFF", kThreeBytes},
        {L" 00 0A FF ", kThreeBytes},
        {L"", std::string()},
        {L"   ", std::string()},
        {L"ABC", std::string("\xAB\x0C", 2)},  // a lone last digit is a byte of its own
        {L"0G", std::nullopt},
        {L"01,02", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(HexTextToBytes(c.text), c.bytes) << c.text;
}

// Stricter than HexTextToBytes, which reads empty or blank text as zero bytes; here both are
// refused, as are commas.
TEST(HexText, ValidityNeedsAtLeastOneDigitAndOnlyDigits) {
    EXPECT_TRUE(IsHexText(L" 00 0a FF"));
    EXPECT_TRUE(IsHexText(L"abcdef0123456789"));
    EXPECT_FALSE(IsHexText(L"0G"));
    EXPECT_FALSE(IsHexText(L"    "));
    EXPECT_FALSE(IsHexText(L""));
    EXPECT_FALSE(IsHexText(L"00,01"));
}

}  // namespace
}  // namespace shell
