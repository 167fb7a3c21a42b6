#include "bot/ShownInRoomLog.h"

#include <gtest/gtest.h>

#include <string>

#include "bot/BotTexts.h"

namespace bot {
namespace {

const std::size_t kLimit = kRoomLogPieceLimit;

// U+1F600 as the UTF-16 pair the program holds, on every platform.
const std::wstring kSmileyPair{wchar_t{0xD83D}, wchar_t{0xDE00}};

std::wstring Letters(std::size_t count) { return std::wstring(count, L'x'); }

// "bismi" with its marks and a blank, repeated: each letter bears a mark.
std::wstring MarkedWords(std::size_t count) {
  std::wstring text;
  while (text.size() < count) text += L"بِسْمِ ";
  return text.substr(0, count);
}

struct ShownCase {
  const char* name;
  std::wstring text, shown;
};

class ShownInRoomLogTest : public testing::TestWithParam<ShownCase> {};

TEST_P(ShownInRoomLogTest, KeepsAtMostTheLimit) { EXPECT_EQ(ShownInRoomLog(GetParam().text), GetParam().shown); }

INSTANTIATE_TEST_SUITE_P(
    Texts, ShownInRoomLogTest,
    testing::Values(ShownCase{"Short", L"hello\r\nthere", L"hello\r\nthere"},
                    ShownCase{"AtTheLimit", Letters(kLimit), Letters(kLimit)},
                    ShownCase{"OneOver", Letters(kLimit + 1), Letters(kLimit) + kRoomLogCutMark},
                    ShownCase{"Long", Letters(60000), Letters(kLimit) + kRoomLogCutMark},
                    // The limit falls on a kasra: the letter it sits on goes out with it.
                    ShownCase{"MarksStayWithTheirLetter", L"ab" + MarkedWords(60000),
                              L"ab" + MarkedWords(kLimit - 3) + kRoomLogCutMark},
                    // The limit falls between the halves of a pair: the pair goes out whole.
                    ShownCase{"PairsStayWhole", Letters(kLimit - 1) + kSmileyPair, Letters(kLimit - 1) + kRoomLogCutMark}),
    [](const testing::TestParamInfo<ShownCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bot
