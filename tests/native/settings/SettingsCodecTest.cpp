/*
 * Checks how settings are turned into stored text and read back. The decoders return nullopt for
 * text they can't read, which keeps a damaged or empty entry apart from a genuine 0 or False.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "settings/SettingsCodec.h"

namespace settings {
namespace {

struct CheckCase {
    const wchar_t* stored;
    std::optional<int> expected;
};

// Blanks around the digit are accepted, but a number outside 0 to 2 is refused and not clamped.
TEST(SettingsCodec, CheckBoxReadsItsThreeStatesOnly) {
    const CheckCase cases[] = {
        {L"0", 0}, {L"1", 1}, {L"2", 2}, {L" 2 ", 2},
        {L"", std::nullopt}, {L"-1", std::nullopt}, {L"3", std::nullopt}, {L"yes", std::nullopt},
        {L"40000", std::nullopt}, {L"1.5", std::nullopt}, {L"-", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeCheckBox(c.stored), c.expected) << c.stored;
}

TEST(SettingsCodec, CheckBoxStatesRoundTrip) {
    for (int state : {0, 1, 2}) EXPECT_EQ(DecodeCheckBox(EncodeInteger(state)), state);
    EXPECT_EQ(EncodeInteger(1), L"1");
}

struct OptionCase {
    const wchar_t* stored;
    std::optional<bool> expected;
};

// Any number other than zero is true, and fractions are not cut off first, so 0.5 is true while
// 0.0 is false.
TEST(SettingsCodec, OptionReadsWordsAndNumbers) {
    const OptionCase cases[] = {
        {L"True", true}, {L"False", false}, {L"true", true}, {L"FALSE", false}, {L"7", true},
        {L"-1", true},   {L"0", false},     {L"0.0", false}, {L"0.5", true},    {L"", std::nullopt},
        {L"maybe", std::nullopt}, {L".", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeOption(c.stored), c.expected) << c.stored;
}

TEST(SettingsCodec, OptionWritesTrueOrFalse) {
    EXPECT_EQ(EncodeOption(true), L"True");
    EXPECT_EQ(EncodeOption(false), L"False");
}

struct IntegerCase {
    const wchar_t* stored;
    std::optional<std::int32_t> expected;
};

// The limits are exact: 2147483647 is read and 2147483648 is refused, without wrapping. Negative
// values must pass, as system colours have the top bit set: 0x8000000F is -2147483633.
TEST(SettingsCodec, IntegerReadsSigned32BitDecimalsOnly) {
    const IntegerCase cases[] = {
        {L"255", 255},
        {L"16711680", 16711680},
        {L"-2147483633", -2147483633},  // a system colour
        {L"2147483647", 2147483647},
        {L"-2147483648", INT32_MIN},
        {L"+7", 7},
        {L"2147483648", std::nullopt},
        {L"99999999999999999999", std::nullopt},
        {L"", std::nullopt},
        {L"0xFF", std::nullopt},
        {L"12a", std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(DecodeInt32(c.stored), c.expected) << c.stored;
}

// An empty optional never equals a number, so a failed decode fails here too.
TEST(SettingsCodec, IntegerRoundTripsThroughItsText) {
    for (std::int32_t value : {0, 5, 12582912, -1, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(DecodeInt32(EncodeInteger(value)), value);
    }
}

}  // namespace
}  // namespace settings
