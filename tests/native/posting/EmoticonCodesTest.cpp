/*
 * Checks the lookup from a composer button's index to the emoticon text it inserts, and that an
 * index without an emoticon gives no value.
 */
#include "posting/composer/EmoticonCodes.h"

#include <gtest/gtest.h>

namespace posting {
namespace {

struct EmoticonCase {
  int index;
  std::optional<std::wstring_view> code;
};

class EmoticonTable : public ::testing::TestWithParam<EmoticonCase> {};

// Blanks around a code are part of it and must not be trimmed: index 7 has two in front, index 12
// one on each side.
TEST_P(EmoticonTable, KeepsTheCodesBlanks) { EXPECT_EQ(ComposerEmoticon(GetParam().index), GetParam().code); }

INSTANTIATE_TEST_SUITE_P(Buttons, EmoticonTable,
                         ::testing::Values(EmoticonCase{1, L":)"}, EmoticonCase{7, L"  (6)"},
                                           EmoticonCase{12, L" (Y) "}, EmoticonCase{27, L" (}) "},
                                           EmoticonCase{2, std::nullopt},    // not an emoticon of the composer
                                           EmoticonCase{10, std::nullopt},   // the kick button
                                           EmoticonCase{28, std::nullopt}));  // writes into the saved texts

}  // namespace
}  // namespace posting
