#include "media/converter/ConverterProcess.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConverterFixture.h"
#include "media/converter/ConverterTexts.h"
#include "ui/Timer.h"

namespace media {
namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), -1, out.data(), size, nullptr, nullptr);
  out.resize(static_cast<std::size_t>(size - 1));
  return out;
}

// The engine on its own timer, recording its events in the order they come.
class ConverterProcessTest : public ConverterFolder {
 protected:
  void SetUp() override {
    ConverterFolder::SetUp();
    converterProcess = std::make_unique<ConverterProcess>(timer, folder);
    converterProcess->Converting = [this] { events.push_back(L"converting"); };
    converterProcess->Complete = [this](const ConversionResult& r) {
      result = r;
      events.push_back(L"complete");
    };
    converterProcess->ErrorEvent = [this](std::wstring& message) { events.push_back(L"error: " + message); };
  }
  void TearDown() override {
    converterProcess.reset();
    ConverterFolder::TearDown();
  }

  bool Completed() const { return !events.empty() && events.back() == L"complete"; }
  int Count(const std::wstring& event) const {
    int n = 0;
    for (const auto& e : events) n += e == event;
    return n;
  }
  void Convert(const std::wstring& source, const std::wstring& destination) {
    converterProcess->SetSourceFile(source);
    converterProcess->SetDestFile(destination);
    converterProcess->ConvertMedia(true);
  }

  tovimo::ui::Timer timer;
  std::unique_ptr<ConverterProcess> converterProcess;
  std::vector<std::wstring> events;
  ConversionResult result{true, 99};
};

TEST_F(ConverterProcessTest, ASuccessfulConversionTicksThenCompletesOnceWithItsExactArguments) {
  const std::wstring source = Source(L"my clip.wav", "silence=700\n");
  const std::wstring destination = folder + L"\\my clip.mp3";
  converterProcess->SetAudioCodec(L"mp3 -f wav");
  converterProcess->SetVideoCodec(L"mpeg4");
  converterProcess->SetSameQuality(true);
  Convert(source, destination);
  EXPECT_TRUE(converterProcess->Running());
  ASSERT_TRUE(WaitUntil([&] { return Completed(); }));
  WaitUntil([] { return false; }, 0.7);  // no second Complete follows
  EXPECT_EQ(Count(L"complete"), 1);
  EXPECT_GE(Count(L"converting"), 2);
  EXPECT_EQ(events.front(), L"converting");
  EXPECT_EQ(events[events.size() - 2], L"converting");
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(result.exitCode, 0u);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(converterProcess->Running());
  const std::vector<std::string> expected = {Utf8(folder + L"\\avformat.dll"), "-i", Utf8(source), "-y",
                                             "-vcodec", "mpeg4", "-sameq", "-acodec", "mp3 -f wav", Utf8(destination)};
  EXPECT_EQ(LoggedArguments(source), expected);
  EXPECT_EQ(ReadFile(destination), ReadFile(source));
}

TEST_F(ConverterProcessTest, AnExitCodeOtherThanZeroComesWithComplete) {
  const std::wstring source = Source(L"a.wav", "exit=3\nwrite=0\n");
  Convert(source, folder + L"\\a.mp3");
  ASSERT_TRUE(WaitUntil([&] { return Completed(); }));
  EXPECT_EQ(result.exitCode, 3u);
  EXPECT_FALSE(result.cancelled);
  EXPECT_EQ(CompletionText(result), L"فشل التحويل (3)");
  EXPECT_FALSE(Exists(folder + L"\\a.mp3"));
}

TEST_F(ConverterProcessTest, OtherTimersTickThroughASilentConversion) {
  const std::wstring source = Source(L"a.wav", "silence=3000\n");
  tovimo::ui::Timer other;
  int ticks = 0;
  other.onTick = [&] { ++ticks; };
  other.SetInterval(50);
  other.SetEnabled(true);
  Convert(source, folder + L"\\a.mp3");
  ASSERT_TRUE(WaitUntil([&] { return Completed(); }));
  // Some 60 intervals pass; a read that waited for the silence would let through only a few.
  EXPECT_GE(ticks, 30);
  EXPECT_GE(Count(L"converting"), 8);
}

TEST_F(ConverterProcessTest, AMegabyteOfOutputIsDrainedAndCompletes) {
  const std::wstring source = Source(L"a.wav", "output=1048576\n");
  Convert(source, folder + L"\\a.mp3");
  ASSERT_TRUE(WaitUntil([&] { return Completed(); }));
  EXPECT_EQ(result.exitCode, 0u);
  EXPECT_GE(converterProcess->BytesDrained(), 1048576u);
}

TEST_F(ConverterProcessTest, CancelEndsOurChildOnlyAndIdleItEndsNothing) {
  HANDLE other = StartOtherStandIn(Source(L"other.wav", "forever=1\n"));
  ASSERT_NE(other, nullptr);
  converterProcess->CancelConvert();  // idle
  EXPECT_TRUE(events.empty());
  WaitUntil([] { return false; }, 0.3);
  EXPECT_TRUE(StillRunning(other));

  const std::wstring source = Source(L"a.wav", "forever=1\n");
  Convert(source, folder + L"\\a.mp3");
  HANDLE child = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return Count(L"converting") >= 2 && (child = StandInProcess(source)) != nullptr; }));
  converterProcess->CancelConvert();
  const bool completed = WaitUntil([&] { return Completed(); });
  const bool childEnded = WaitForSingleObject(child, 0) == WAIT_OBJECT_0;
  CloseHandle(child);
  ASSERT_TRUE(completed) << (childEnded ? "the child ended, its pipe not seen broken" : "the child still runs");
  EXPECT_TRUE(result.cancelled);
  EXPECT_EQ(CompletionText(result), kCancelledText);
  EXPECT_TRUE(StillRunning(other));
}

TEST_F(ConverterProcessTest, RefusalsComeInTheirOrderAndLeaveTheOptions) {
  converterProcess->ConvertMedia(true);
  converterProcess->SetDestFile(folder + L"\\b.mp3");
  converterProcess->ConvertMedia(true);
  const std::wstring source = Source(L"a.wav", "");
  converterProcess->SetSourceFile(source);
  converterProcess->SetDestFile(L"");
  converterProcess->ConvertMedia(true);
  std::wstring sameInOtherCase = source;
  for (auto& c : sameInOtherCase) c = static_cast<wchar_t>(towupper(c));
  converterProcess->SetDestFile(sameInOtherCase);
  converterProcess->ConvertMedia(true);
  const std::vector<std::wstring> expected = {std::wstring(L"error: ") + kNoSourceFile,
                                              std::wstring(L"error: ") + kNoSourceFile,
                                              std::wstring(L"error: ") + kNoDestinationFile,
                                              std::wstring(L"error: ") + kSameFileRefused};
  EXPECT_EQ(events, expected);
  EXPECT_FALSE(converterProcess->Running());
  EXPECT_FALSE(Exists(source + L".args"));
}

TEST_F(ConverterProcessTest, AMissingConverterIsReportedByName) {
  DeleteFileW((folder + L"\\avformat.dll").c_str());
  Convert(Source(L"a.wav", ""), folder + L"\\a.mp3");
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], L"error: Unable to locate avformat.dll");
  EXPECT_FALSE(timer.Enabled());
}

TEST_F(ConverterProcessTest, AfterACompleteTheFileNamesAndOptionsAreGone) {
  const std::wstring source = Source(L"a.wav", "");
  converterProcess->SetVideoCodec(L"mpeg4");
  Convert(source, folder + L"\\a.mp3");
  ASSERT_TRUE(WaitUntil([&] { return Completed(); }));
  events.clear();
  converterProcess->ConvertMedia(true);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0], std::wstring(L"error: ") + kNoSourceFile);
  converterProcess->SetSourceFile(source);
  converterProcess->SetDestFile(folder + L"\\c.mp3");
  converterProcess->ConvertMedia(false);
  ASSERT_TRUE(WaitUntil([&] { return Completed(); }));
  const std::vector<std::string> expected = {Utf8(folder + L"\\avformat.dll"), "-i", Utf8(source),
                                             Utf8(folder + L"\\c.mp3")};
  EXPECT_EQ(LoggedArguments(source), expected);
}

TEST_F(ConverterProcessTest, DestroyingTheEngineMidConversionEndsTheChild) {
  const std::wstring source = Source(L"a.wav", "forever=1\n");
  Convert(source, folder + L"\\a.mp3");
  HANDLE child = nullptr;
  ASSERT_TRUE(WaitUntil([&] { return (child = StandInProcess(source)) != nullptr; }));
  converterProcess.reset();
  EXPECT_EQ(WaitForSingleObject(child, 5000), WAIT_OBJECT_0);
  CloseHandle(child);
  EXPECT_FALSE(timer.Enabled());
  EXPECT_FALSE(Completed());
}

}  // namespace
}  // namespace media
