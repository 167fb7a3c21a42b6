/*
 * Checks that TurnRightToLeft swaps the left-to-right paragraph and character control words of an
 * RTF text and leaves everything else as it was.
 */
#include "bridge/richtext/RightToLeftRtf.h"

#include <gtest/gtest.h>

namespace bridge {
namespace {

struct RtfCase {
  const char* rtf;
  const char* expected;
};

class RightToLeftTable : public ::testing::TestWithParam<RtfCase> {};

// A doubled backslash is literal text, so the letters after it stay. A further letter makes
// another control word, whereas a digit is a parameter and is carried over.
TEST_P(RightToLeftTable, TurnsOnlyControlWords) { EXPECT_EQ(TurnRightToLeft(GetParam().rtf), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(
    Marks, RightToLeftTable,
    ::testing::Values(RtfCase{"{\\rtf1\\pard\\ltrpar\\ltrch x\\par}", "{\\rtf1\\pard\\rtlpar\\rtlch x\\par}"},
                      RtfCase{"\\ltrch\\ltrch", "\\rtlch\\rtlch"},
                      RtfCase{"text \\\\ltrch and \\{\\\\ltrpar\\}", "text \\\\ltrch and \\{\\\\ltrpar\\}"},
                      RtfCase{"\\ltrchx \\ltrpar1", "\\ltrchx \\rtlpar1"},  // another word; a parameter
                      RtfCase{"\\'e3\\ltrch", "\\'e3\\rtlch"},
                      RtfCase{"ends in \\", "ends in \\"}));

}  // namespace
}  // namespace bridge
