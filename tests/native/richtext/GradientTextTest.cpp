/*
 * Checks the gradient maker by exact output and by feeding its tagged text back through
 * ParseTaggedText, so the writer and the reader have to agree on tags, escapes and colour order.
 * Two further tables cover the hex helpers in both directions.
 */
#include "bridge/gradient/GradientText.h"

#include <gtest/gtest.h>

#include "bridge/gradient/TaggedText.h"

namespace bridge {
namespace {

// Numeric colours hold red in the lowest byte and blue in the third, while the tags spell red
// first: 255 is written as #FF0000.
constexpr std::int32_t kRed = 255;
constexpr std::int32_t kBlue = 0xFF0000;

// Ten characters fall into pieces of 1, 2, 2, 2 and 3. The pieces end after 1, 3, 5 and 7
// characters, which matches red at 90, 70, 50 and 30 percent of 255 (E6, B2, 80, 4C); the last
// piece is pure blue.
TEST(GradientText, WorkedExample) {
  EXPECT_EQ(MakeGradientText(kRed, kBlue, L"abcdefghij"),
            L"<Font Color=#E6001A>a<Font Color=#B2004C>bc<Font Color=#800080>de<Font Color=#4C00B2>fg"
            L"<Font Color=#0000FF>hij");
}

struct PiecesCase {
  int length;
  std::vector<std::size_t> pieceLengths;
};

class GradientPieces : public ::testing::TestWithParam<PiecesCase> {};

TEST_P(GradientPieces, SplitsTheTextAndEndsInTheSecondColour) {
  const PiecesCase& c = GetParam();
  const std::wstring text(static_cast<std::size_t>(c.length), L'x');
  const ParsedTaggedText parsed = ParseTaggedText(MakeGradientText(kRed, kBlue, text));
  ASSERT_TRUE(parsed.complete);
  std::vector<std::size_t> lengths;
  for (const TaggedRun& run : parsed.runs) lengths.push_back(run.text.size());
  EXPECT_EQ(lengths, c.pieceLengths);
  EXPECT_EQ(parsed.runs.back().format.colour, kBlue);
}

INSTANTIATE_TEST_SUITE_P(Lengths, GradientPieces,
                         ::testing::Values(PiecesCase{1, {1}}, PiecesCase{3, {1, 1, 1}},
                                           PiecesCase{12, {1, 2, 2, 2, 2, 3}}));

TEST(GradientText, EmptyTextGivesEmptyTaggedText) { EXPECT_EQ(MakeGradientText(kRed, kBlue, L""), L""); }

// The nick holds characters that are markup in tagged text. If its <i> were read as a tag, the run
// would turn italic and those three characters would vanish from the text.
TEST(GradientText, TagCharactersOfTheTextComeBackAsTyped) {
  const std::wstring nick = L"x<i>{\\b}<font color=#00ff00>y<";
  const ParsedTaggedText parsed = ParseTaggedText(MakeGradientText(kRed, kBlue, nick));
  ASSERT_TRUE(parsed.complete);
  std::wstring shown;
  // The gradient cuts the nick into several runs, so the typed text only reappears once they are
  // joined.
  for (const TaggedRun& run : parsed.runs) {
    shown += run.text;
    EXPECT_FALSE(run.format.italic);
  }
  EXPECT_EQ(shown, nick);
  EXPECT_EQ(parsed.runs.back().format.colour, kBlue);
}

struct PadCase {
  std::int32_t colour;
  const wchar_t* expected;
};

class PadHex6Table : public ::testing::TestWithParam<PadCase> {};

// Six digits are a minimum, not a limit: a negative colour shows its 32-bit pattern in eight
// digits, so -1 becomes FFFFFFFF.
TEST_P(PadHex6Table, FillsToSixDigits) { EXPECT_EQ(PadHex6(GetParam().colour), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Colours, PadHex6Table,
                         ::testing::Values(PadCase{0, L"000000"}, PadCase{255, L"0000FF"},
                                           PadCase{0xABCDEF, L"ABCDEF"},
                                           PadCase{static_cast<std::int32_t>(0x80000005), L"80000005"},
                                           PadCase{-1, L"FFFFFFFF"}));

struct HexCase {
  const wchar_t* digits;
  // 64 bits wide so that FFFFFFFF stays 4294967295 and does not turn into -1.
  std::int64_t expected;
};

class HexToNumberTable : public ::testing::TestWithParam<HexCase> {};

TEST_P(HexToNumberTable, Reads) { EXPECT_EQ(HexToNumber(GetParam().digits), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Digits, HexToNumberTable,
                         ::testing::Values(HexCase{L"", 0}, HexCase{L"ff", 255}, HexCase{L"FF", 255},
                                           HexCase{L"1g", 16},             // a non-digit counts 0
                                           HexCase{L"123456789", 0x23456789},  // only the last 8 count
                                           HexCase{L"FFFFFFFF", 0xFFFFFFFFLL}));

}  // namespace
}  // namespace bridge
