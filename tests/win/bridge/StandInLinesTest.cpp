// The stand-in's history box answers a reader in another process: each line copied up to the reader's
// capacity and nothing else written into its buffer; and the stand-in keeps answering after the room
// contents that once ended it.
#include <windows.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "bridge/client/ClientWindows.h"
#include "bridge/client/PostToRoom.h"
#include "bridge/client/RoomLines.h"
#include "support/StandInFixture.h"

namespace {

constexpr wchar_t kUnwritten = L'#';
constexpr WORD kBufferSize = 64;

// What a reader's EM_GETLINE brought back: the count, the characters before it, and whether anything was
// written past them. Under Wine the reader's own side ends a single-byte copy with a zero where there is
// room; that zero is not counted as written past the line.
struct CopiedLine {
  LRESULT count = 0;
  std::wstring text;
  bool restUnwritten = true;
};

template <typename Char>
CopiedLine Copy(HWND box, int line, WORD capacity) {
  std::basic_string<Char> buffer(kBufferSize, static_cast<Char>(kUnwritten));
  *reinterpret_cast<WORD*>(buffer.data()) = capacity;
  CopiedLine copied;
  copied.count = sizeof(Char) == 1 ? SendMessageA(box, EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer.data()))
                                   : SendMessageW(box, EM_GETLINE, line, reinterpret_cast<LPARAM>(buffer.data()));
  if (copied.count < 0 || copied.count > kBufferSize) return copied;
  copied.text.assign(buffer.begin(), buffer.begin() + copied.count);
  std::size_t rest = copied.count;
  if (sizeof(Char) == 1 && rest < buffer.size() && buffer[rest] == 0) ++rest;
  copied.restUnwritten = buffer.find_first_not_of(static_cast<Char>(kUnwritten), rest) == std::string::npos;
  return copied;
}

struct CopyCase {
  const char* name;
  bool ansi;
  WORD capacity;
  LRESULT count;
  // Null where Wine's side of the reader brings back less than the count: it copies at most as many bytes,
  // not characters, as the capacity.
  const wchar_t* text;
};

const CopyCase kCopyCases[] = {
    {"wide, the whole line", false, kBufferSize, 11, L"ali: salam\r"},
    {"wide, cut at the capacity", false, 4, 4, nullptr},
    {"single-byte, the whole line", true, kBufferSize, 11, L"ali: salam\r"},
};

void PrintTo(const CopyCase& copyCase, std::ostream* out) { *out << copyCase.name; }

class StandInLineCopyTest : public StandInTest, public testing::WithParamInterface<CopyCase> {};

// Many copies, as the bot's loop makes them: each answer must be exact, not only the first.
TEST_P(StandInLineCopyTest, AReaderInAnotherProcessGetsTheLineUpToItsCapacityAndNothingElse) {
  const auto title = OpenAttachedRoom(L"Copy");
  client.AddLine(title, L"ali: salam");
  HWND box = bridge::FindRoomHistoryBox(bridge::FindRoomWindow(title), bridge::PanePath::Current);
  ASSERT_NE(box, nullptr);
  const int line = static_cast<int>(SendMessageW(box, EM_GETLINECOUNT, 0, 0)) - 2;
  for (int i = 0; i < 200; ++i) {
    const auto copied = GetParam().ansi ? Copy<char>(box, line, GetParam().capacity)
                                        : Copy<wchar_t>(box, line, GetParam().capacity);
    ASSERT_EQ(copied.count, GetParam().count) << "copy " << i;
    if (GetParam().text) {
      ASSERT_EQ(copied.text, GetParam().text) << "copy " << i;
    }
    ASSERT_TRUE(copied.restUnwritten) << "copy " << i << " wrote past the line";
  }
}

INSTANTIATE_TEST_SUITE_P(Lines, StandInLineCopyTest, testing::ValuesIn(kCopyCases),
                         [](const testing::TestParamInfo<CopyCase>& info) { return std::to_string(info.index); });

// What once ended the stand-in under Wine, each in a room of its own; the bot's reading of the newest line
// follows, many times, and the stand-in must still answer.
struct SurvivalCase {
  const char* name;
  std::function<void(fakeclient::FakeClientProcess&, const bridge::RoomState&, const std::wstring&)> fill;
  std::function<std::wstring(const std::wstring&)> newestLine;
};

const std::wstring kOwn = L"Tovimo_Tester: ";

const SurvivalCase kSurvivalCases[] = {
    {"a post that names its own room",
     [](auto&, const auto& state, const auto& title) {
       bridge::PostToRoom(state, title, L"{\\rtf1\\ansi welcome to " + title + L"\\par}");
     },
     [](const auto& title) { return kOwn + L"welcome to " + title + L"\r"; }},
    {"a line with an empty message", [](auto& client, const auto&, const auto& title) { client.AddLine(title, L"Me: "); },
     [](const auto&) { return std::wstring(L"Me: \r"); }},
    {"a long history",
     [](auto& client, const auto&, const auto& title) {
       client.FillHistory(title, 10000);
       client.AddLine(title, L"Stranger: salam");
     },
     [](const auto&) { return std::wstring(L"Stranger: salam\r"); }},
    {"a passage with marks after a line break",
     [](auto&, const auto& state, const auto& title) {
       // سَطْرٌ, a line break, then مُبَارَكٌ.
       bridge::PostToRoom(state, title,
                          L"{\\rtf1\\ansi\\ansicpg1256{\\fonttbl{\\f0\\fcharset178 Tahoma;}}\\f0 "
                          L"\\'d3\\'f3\\'d8\\'fa\\'d1\\'f1\\par \\'e3\\'f5\\'c8\\'f3\\'c7\\'d1\\'f3\\'df\\'f1\\par}");
     },
     [](const auto&) { return std::wstring(L"\x645\x64F\x628\x64E\x627\x631\x64E\x643\x64C\r"); }},
};

void PrintTo(const SurvivalCase& survivalCase, std::ostream* out) { *out << survivalCase.name; }

class StandInSurvivalTest : public StandInTest, public testing::WithParamInterface<SurvivalCase> {};

TEST_P(StandInSurvivalTest, TheStandInKeepsAnsweringAndTheNewestLineIsRead) {
  const std::string name = GetParam().name;
  const auto title = OpenAttachedRoom(std::wstring(name.begin(), name.end()));
  GetParam().fill(client, state, title);
  EXPECT_EQ(bridge::CaptureLastRoomLine(title), GetParam().newestLine(title));
  for (int i = 0; i < 100; ++i) bridge::CaptureLastRoomLine(title);
  ASSERT_TRUE(IsWindow(client.mainWindow())) << "the stand-in ended";
  EXPECT_FALSE(client.History(title).empty());
  client.AddLine(title, L"ali: salam");
  EXPECT_EQ(bridge::CaptureLastRoomLine(title), L"ali: salam\r");
}

INSTANTIATE_TEST_SUITE_P(Rooms, StandInSurvivalTest, testing::ValuesIn(kSurvivalCases),
                         [](const testing::TestParamInfo<SurvivalCase>& info) { return std::to_string(info.index); });

}  // namespace
