/*
 * Checks the data behind the converter window without opening one: the output file's name, the
 * status texts, the lists of choices and the stored settings. The settings go through a store kept
 * in memory, new for each test that uses it, so nothing of the user's is read or changed.
 */
#include <gtest/gtest.h>

#include <string>

#include "media/converter/ConversionResult.h"
#include "media/converter/ConverterLists.h"
#include "media/converter/ConverterSettings.h"
#include "media/converter/ConverterTexts.h"
#include "media/converter/OutputName.h"
#include "settings/MemorySettingsStore.h"

namespace media {
namespace {

// Only the last extension is removed, so "a.b.wav" becomes "a.b.mp3". The new one is joined on as
// it is: "mp3" without a dot gives "clipmp3". A folder without a closing backslash gets one.
TEST(ConverterOutputNameTest, TitleWithoutExtensionPlusTheTargetsInTheFolder) {
  const struct {
    const wchar_t* folder;
    const wchar_t* title;
    const wchar_t* extension;
    const wchar_t* destination;
  } cases[] = {
      {L"C:\\T\\Tovimo\\", L"clip.avi", L".avi", L"C:\\T\\Tovimo\\clip.avi"},
      {L"C:\\T\\Tovimo\\", L"clip.mpeg", L".avi", L"C:\\T\\Tovimo\\clip.avi"},
      {L"C:\\T\\Tovimo\\", L"clip", L".avi", L"C:\\T\\Tovimo\\clip.avi"},
      {L"C:\\T\\Tovimo\\", L"a.b.wav", L".mp3", L"C:\\T\\Tovimo\\a.b.mp3"},
      {L"C:\\T\\Tovimo\\", L"a.wav", L"", L"C:\\T\\Tovimo\\a"},
      {L"C:\\T\\Tovimo\\", L"clip.wav", L"mp3", L"C:\\T\\Tovimo\\clipmp3"},
      {L"D:\\out", L"clip.wav", L".mp3", L"D:\\out\\clip.mp3"},
      {L"D:\\my out\\", L"my clip.wav", L".mp3", L"D:\\my out\\my clip.mp3"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(ConverterDestination(c.folder, c.title, c.extension), c.destination) << c.title << c.folder;
  EXPECT_EQ(ConverterOutputName(L"clip.mpeg", L".avi"), L"clip.avi");
}

// The first value tells whether the user cancelled and outweighs the exit code, so a cancelled run
// never reads as converted or failed. The code is shown only for a failure.
TEST(ConverterStatusTextTest, CompletionAndProgress) {
  EXPECT_EQ(CompletionText({false, 0}), kConvertedText);
  EXPECT_EQ(CompletionText({false, 3}), L"فشل التحويل (3)");
  EXPECT_EQ(CompletionText({true, 0}), kCancelledText);
  EXPECT_EQ(CompletionText({true, 1}), kCancelledText);
  // NextProgressText returns the text for the current step and then moves the step on, back to 0
  // after the fourth. The caller keeps the step between calls.
  int step = 0;
  EXPECT_EQ(NextProgressText(step), L"فضلا انتظر قليلا يتم التحويل الان...");
  EXPECT_EQ(NextProgressText(step), L"فضلا انتظر قليلا يتم التحويل الان>..");
  EXPECT_EQ(NextProgressText(step), L"فضلا انتظر قليلا يتم التحويل الان.>.");
  EXPECT_EQ(NextProgressText(step), L"فضلا انتظر قليلا يتم التحويل الان..>");
  EXPECT_EQ(step, 0);
  EXPECT_EQ(NextProgressText(step), kProgressTexts[0]);
}

TEST(ConverterListsTest, EachListHasItsEntries) {
  EXPECT_EQ(VideoCodecEntries().size(), 72u);
  EXPECT_EQ(AudioCodecEntries().size(), 46u);
  EXPECT_EQ(VideoBitrateEntries().size(), 7u);
  EXPECT_EQ(FrameRateEntries().size(), 5u);
  EXPECT_EQ(FrameSizeEntries().size(), 10u);
  EXPECT_EQ(AudioBitrateEntries().size(), 8u);
  EXPECT_EQ(SampleRateEntries().size(), 4u);
  EXPECT_EQ(ExtensionEntries().size(), 40u);
  EXPECT_EQ(std::wstring(VideoCodecEntries().front()), L"4xm");
  EXPECT_EQ(std::wstring(VideoCodecEntries().back()), L"pbm");
  EXPECT_EQ(std::wstring(AudioCodecEntries().back()), L"flac");
  EXPECT_EQ(std::wstring(ExtensionEntries().back()), L".wms");
}

TEST(ConverterSettingsTest, DefaultsOnFirstUse) {
  settings::MemorySettingsStore store;
  // Settings are numbered from 1 and the array from 0. It needs one entry for each number up to
  // kConverterSettingCount, or the loop would read past its end.
  const wchar_t* defaults[] = {kDefaultTarget, L"mpeg4", L"360", L"mp2", L"128", L"44100", L"29.97",
                               L"320x240", L"0",     L"0",   L"False", L"True", L".avi"};
  for (int number = 1; number <= kConverterSettingCount; ++number)
    EXPECT_EQ(ReadConverterSetting(store, number), defaults[number - 1]) << number;
}

TEST(ConverterSettingsTest, ValuesLiveUnderVarivizUVOptions) {
  settings::MemorySettingsStore store;
  // A stored empty text is a value of its own: setting 13 must read back as empty and not as its
  // default ".avi".
  WriteConverterSetting(store, 13, L"");
  WriteConverterSetting(store, 1, L"Zune WMV");
  EXPECT_EQ(store.Read(L"VarivizUV", L"Options", L"Op1", L"?"), L"Zune WMV");
  EXPECT_EQ(store.Read(L"VarivizUV", L"Options", L"Op13", L"?"), L"");
  EXPECT_EQ(ReadConverterSetting(store, 13), L"");
  EXPECT_EQ(store.Read(L"Tovimo", L"Options", L"Op1", L"?"), L"?");
}

// Check boxes are stored as 1 or 0 and option buttons as True or False, the latter read without
// regard to case. Any other text gives no value, which a caller can tell apart from false.
TEST(ConverterSettingsTest, CheckAndOptionEncodings) {
  EXPECT_EQ(CheckSettingText(true), L"1");
  EXPECT_EQ(CheckSettingText(false), L"0");
  EXPECT_EQ(OptionSettingText(true), L"True");
  EXPECT_EQ(OptionSettingText(false), L"False");
  EXPECT_EQ(CheckSettingValue(L"1"), true);
  EXPECT_EQ(CheckSettingValue(L"0"), false);
  EXPECT_EQ(CheckSettingValue(L"x"), std::nullopt);
  EXPECT_EQ(OptionSettingValue(L"TRUE"), true);
  EXPECT_EQ(OptionSettingValue(L"false"), false);
  EXPECT_EQ(OptionSettingValue(L""), std::nullopt);
  EXPECT_EQ(kConverterSettingReadOrder.front(), 1);
  // The order of reading is not the numeric one: setting 7 is read fourth.
  EXPECT_EQ(kConverterSettingReadOrder[3], 7);
}

}  // namespace
}  // namespace media
