/*
 * Checks how ParseTaggedText splits tagged text into runs with their formats, and how
 * TagBodyColour reads the colour from a tag's body. Small helpers build each expected format from
 * the default one, and whole runs are compared, so a style that should not be set fails a case
 * just as a missing one does.
 */
#include "bridge/gradient/TaggedText.h"

#include <gtest/gtest.h>

namespace bridge {
namespace {

TaggedFormat Plain() { return {}; }
TaggedFormat Bold() {
  TaggedFormat f;
  f.bold = true;
  return f;
}
// Takes the colour with red in the lowest byte, the reverse of the digit order in a tag.
TaggedFormat Coloured(std::int32_t colour) {
  TaggedFormat f;
  f.colour = colour;
  return f;
}
TaggedFormat Face(const wchar_t* name) {
  TaggedFormat f;
  f.fontName = name;
  return f;
}
TaggedFormat AllStyles() {
  TaggedFormat f;
  f.italic = f.underline = f.strikeThru = true;
  return f;
}

struct RenderCase {
  const wchar_t* tagged;
  std::vector<TaggedRun> runs;
  // False when the text ends inside a tag. The runs read before that tag are still returned.
  bool complete;
};

class TaggedTextTable : public ::testing::TestWithParam<RenderCase> {};

TEST_P(TaggedTextTable, ReadsRunsAndFormats) {
  const ParsedTaggedText parsed = ParseTaggedText(GetParam().tagged);
  EXPECT_EQ(parsed.runs, GetParam().runs);
  EXPECT_EQ(parsed.complete, GetParam().complete);
}

// Tag names match in either letter case, and unknown or empty tags vanish without changing the
// format. Face names come back in lower case, and a missing closing quote is tolerated. The
// #00ff00 rows read the same in both byte orders; it is #0000ff giving 0xFF0000 that pins the
// order.
INSTANTIATE_TEST_SUITE_P(
    Tags, TaggedTextTable,
    ::testing::Values(
        RenderCase{L"<B>x</B>y", {{L"x", Bold()}, {L"y", Plain()}}, true},
        RenderCase{L"<i><U><s>x", {{L"x", AllStyles()}}, true},
        RenderCase{L"<sup>x", {{L"x", Plain()}}, true},
        RenderCase{L"<>x", {{L"x", Plain()}}, true},
        RenderCase{L"a > b", {{L"a > b", Plain()}}, true},
        RenderCase{L"<font color=#00ff00>x", {{L"x", Coloured(0x00FF00)}}, true},
        RenderCase{L"<FONT COLOR=#00FF00>x", {{L"x", Coloured(0x00FF00)}}, true},
        RenderCase{L"<font color=#0000ff>x", {{L"x", Coloured(0xFF0000)}}, true},
        RenderCase{L"<font color=#zz00ff>x", {{L"x", Coloured(0xFF0000)}}, true},  // bad digits count 0
        RenderCase{L"<font face=\"tahoma\">x", {{L"x", Face(L"tahoma")}}, true},
        RenderCase{L"<font face=\"tahoma>x", {{L"x", Face(L"tahoma")}}, true},
        RenderCase{L"<font face=\"Tahoma\" size=2>x", {{L"x", Face(L"tahoma")}}, true},
        RenderCase{L"ab<c", {{L"ab", Plain()}}, false}));

TEST(TaggedText, GradientExampleRendersInItsColours) {
  const ParsedTaggedText parsed = ParseTaggedText(
      L"<Font Color=#E6001A>a<Font Color=#B2004C>bc<Font Color=#800080>de<Font Color=#4C00B2>fg"
      L"<Font Color=#0000FF>hij");
  // Each tag's digits appear here with red and blue exchanged: #E6001A has red E6 and blue 1A,
  // hence 0x1A00E6.
  const std::vector<TaggedRun> expected = {{L"a", Coloured(0x1A00E6)},
                                           {L"bc", Coloured(0x4C00B2)},
                                           {L"de", Coloured(0x800080)},
                                           {L"fg", Coloured(0xB2004C)},
                                           {L"hij", Coloured(0xFF0000)}};
  EXPECT_TRUE(parsed.complete);
  EXPECT_EQ(parsed.runs, expected);
}

struct ColourBodyCase {
  const wchar_t* body;
  std::int32_t colour;
};

class TagBodyColourTable : public ::testing::TestWithParam<ColourBodyCase> {};

// The body is the tag without its angle brackets.
TEST_P(TagBodyColourTable, ReadsRedGreenBlue) { EXPECT_EQ(TagBodyColour(GetParam().body), GetParam().colour); }

// In the short #0f0, red is the first two digits, 0f, and blue the last two, f0, so they share the
// middle digit; green comes out 0.
INSTANTIATE_TEST_SUITE_P(Bodies, TagBodyColourTable,
                         ::testing::Values(ColourBodyCase{L"font color=#102030", 0x302010},
                                           ColourBodyCase{L"font color=#102030ff", 0x302010},  // six count
                                           ColourBodyCase{L"font color=#0f0", 0xF0000F},       // short: Right 2
                                           ColourBodyCase{L"font color=#", 0}));

}  // namespace
}  // namespace bridge
