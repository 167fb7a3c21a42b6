// Field values read the way the callers read them.
#include <gtest/gtest.h>

#include "db/Value.h"

namespace db {
namespace {

// Halves round to the even neighbour: 2.5 gives 2, 3.5 gives 4 and "-1.5" gives -2. The text
// 9007199254740993 is 2^53 + 1, which a double cannot hold, so Int must parse it without going
// through Real. Spaces around a number are skipped for numbers but kept by Text.
TEST(Value, ReadsAsTextAndAsNumbers) {
  struct Case {
    Value value;
    std::wstring text;
    std::int64_t integer;
    double real;
  };
  for (const Case& c : {
           Case{Value(), L"", 0, 0},
           Case{Value(42), L"42", 42, 42},
           Case{Value(std::int64_t{5'000'000'001}), L"5000000001", 5'000'000'001, 5e9 + 1},
           Case{Value(2.5), L"2.5", 2, 2.5},
           Case{Value(3.5), L"3.5", 4, 3.5},
           Case{Value(L" 17 "), L" 17 ", 17, 17},
           Case{Value(L"9007199254740993"), L"9007199254740993", 9007199254740993, 9007199254740992.0},
           Case{Value(L"-1.5"), L"-1.5", -2, -1.5},
           Case{Value(L"سورة"), L"سورة", 0, 0},
           Case{Value(L""), L"", 0, 0},
       }) {
    SCOPED_TRACE(::testing::PrintToString(c.text));
    EXPECT_EQ(c.value.Text(), c.text);
    EXPECT_EQ(c.value.Int(), c.integer);
    EXPECT_DOUBLE_EQ(c.value.Real(), c.real);
  }
}

// Equality compares the kind as well as the content, so the number 1 differs from the text "1". A
// null pointer makes a null value, not empty text.
TEST(Value, NullDiffersFromEmptyTextAndZero) {
  EXPECT_TRUE(Value().IsNull());
  EXPECT_TRUE(Value(std::nullopt).IsNull());
  EXPECT_TRUE(Value(static_cast<const wchar_t*>(nullptr)).IsNull());
  EXPECT_NE(Value(), Value(L""));
  EXPECT_NE(Value(), Value(0));
  EXPECT_NE(Value(1), Value(L"1"));
}

}  // namespace
}  // namespace db
