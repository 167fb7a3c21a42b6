/*
 * Checks the two ways to fill a converter's options: from a named row of the preset table, or from
 * the values of the custom format controls. Both write into a ConverterProperties passed by the
 * caller and return the extension for the output file; the options are then read back with
 * OptionText. The list of names shown to the user has one entry more than the table, because the
 * custom format comes first and has no row.
 */
#include <gtest/gtest.h>

#include <string>

#include "media/converter/ConverterPresets.h"
#include "media/converter/ConverterTexts.h"

namespace media {
namespace {

// The expected texts are complete, so an option that a row sets by mistake fails here just as a
// missing one does. Every row gets a new converter, since options left from the row before would
// show up in the text.
TEST(ConverterPresetsTest, EveryRowGivesItsExactOptionsAndExtension) {
  const struct {
    const wchar_t* target;
    const wchar_t* extension;
    const wchar_t* options;
  } rows[] = {
      {L"AVI (MPEG4-DivX-Compatible)", L".avi",
       L"-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -deinterlace -sameq -ab 48 -ar 22050 -ac 2 "},
      {L"AVI (MPEG4-DivX-Best Quality)", L".avi", L"-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -deinterlace -sameq -ac 2 "},
      {L"AVI (MPEG4-XviD-Compatible)", L".avi",
       L"-y -b 360 -r 29.97 -s 320x240 -vcodec xvid -deinterlace -sameq -ab 48 -ar 22050 -ac 2 "},
      {L"AVI (MPEG4-XviD-Best Quality)", L".avi", L"-y -b 360 -r 29.97 -s 320x240 -vcodec xvid -deinterlace -sameq -ac 2 "},
      {L"iPOD Video (320x240) MPEG4", L".mpg",
       L"-y -b 512 -s 320x240 -vcodec mpeg4 -aspect 4:3 -acodec aac -ab 64 -ar 44100 -ac 2 "},
      {L"iPOD Video2 (640x480) MPEG4", L".mpg",
       L"-y -b 1200 -s 640x480 -vcodec mpeg4 -aspect 4:3 -acodec aac -ab 80 -ar 44100 -ac 2 "},
      {L"iPhone Video", L".mpg", L"-y -b 1200 -s 320x240 -vcodec mpeg4 -aspect 4:3 -acodec aac -ab 80 -ar 44100 -ac 2 "},
      {L"iPOD Nano (MP3)", L".mp3", L"-y -acodec mp3 "},
      {L"iPOD Mini (MP3)", L".mp3", L"-y -acodec mp3 "},
      {L"iPOD Shuffle (MP3)", L".mp3", L"-y -acodec mp3 "},
      {L"MPEG (Max Compatible)", L".mpg", L"-y -r 29.97 -vcodec mpeg1video -deinterlace -sameq -ar 44100 -ac 2 "},
      {L"MPEG (Best Quality)", L".mpg", L"-y -r 29.97 -vcodec mpeg1video -deinterlace -sameq -ac 2 "},
      {L"WMV(WindowsMedia-Compatible)", L".wmv", L"-y -vcodec wmv2 -deinterlace -sameq -ar 44100 -ac 2 "},
      {L"WMV(WindowsMedia-Best Quality)", L".wmv", L"-y -vcodec wmv2 -deinterlace -sameq -ac 2 "},
      {L"RM (RealONE/RealPlayer)", L".rm", L"-y -vcodec rv20 -deinterlace -sameq -ar 44100 -ac 2 "},
      {L"QuickTime MOV", L".mov",
       L"-y -b 360 -r 29.97 -s 320x240 -deinterlace -sameq -acodec aac -ab 48 -ar 44100 -ac 2 "},
      {L"FLV (Flash Live Video)", L".flv", L"-y -b 360 -r 25 -s 352x288 -vcodec h263 -acodec mp3 -ab 64 -ar 22050 -ac 1 "},
      {L"Sony PSP (Normal)", L".avi", L"-y -b 512 -r 29.97 -s 368x208 -vcodec xvid -acodec aac -ab 64 -ar 24000 -ac 2 "},
      {L"Sony PSP (Excellent Quality)", L".avi",
       L"-y -b 768 -r 29.97 -s 368x208 -vcodec xvid -acodec aac -ab 64 -ar 24000 -ac 2 "},
      {L"Sony PSP (Minimal Size)", L".avi",
       L"-y -b 216 -r 29.97 -s 160x112 -vcodec xvid -acodec aac -ab 64 -ar 24000 -ac 2 "},
      {L"Sony PSP (PSP AVC)", L".avi",
       L"-y -b 400 -r 29.97 -s 368x208 -vcodec h264 -bufsize 128 -g 250 -qscale 25 -maxrate 1500 -acodec aac "
       L"-ab 128 -ar 48000 -ac 2 "},
      {L"Zune MPEG-4 Video", L".avi",
       L"-y -b 1500 -r 29.97 -s 320x240 -vcodec mpeg4 -acodec aac -ab 128 -ar 48000 -ac 2 "},
      {L"Zune MPEG-4 AVC", L".avi",
       L"-y -b 1500 -r 29.97 -s 320x240 -vcodec h264 -bufsize 128 -g 250 -qscale 25 -maxrate 1500 -acodec aac "
       L"-ab 64 -ar 48000 -ac 2 "},
      {L"Zune WMV", L".wmv", L"-y -b 1500 -r 29.97 -s 320x240 -vcodec wmv2 -acodec mp3 -ab 128 -ar 48000 -ac 2 "},
      {L"3GP (for Mobile)", L".3gp", L"-y -b 120 -r 11 -s 176x144 -vcodec h263 -bt 60 -acodec amr_nb -ab 48 -ar 8000 -ac 1 "},
      {L"3G2 (for Mobile)", L".3g2",
       L"-y -b 120 -r 11 -s 176x144 -vcodec mpeg4 -bt 60 -acodec amr_nb -ab 48 -ar 8000 -ac 1 "},
      {L"WAVE Sound (WAV)", L".wav", L"-y -f wav -acodec pcm_s16le -ab 128 -ar 41000 -ac 2 "},
      {L"MP3 Sound (MP3)", L".mp3", L"-y -f mp3 -acodec mp3 -ab 128 -ar 44100 -ac 2 "},
  };
  // Has to stop the test on a difference, because the loop below uses the same index for both
  // tables.
  ASSERT_EQ(TargetPresets().size(), std::size(rows));
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const TargetPreset* preset = FindTargetPreset(rows[i].target);
    ASSERT_NE(preset, nullptr) << i;
    // Compares addresses, so the lookup must return the table's own entry and not an equal one.
    // Two rows with the same name would fail here as well, as the lookup can give only one of
    // them.
    EXPECT_EQ(preset, &TargetPresets()[i]) << "order of row " << i;
    ConverterProperties converter;
    // This call also fills the converter, so it has to come before the options are read.
    EXPECT_EQ(ApplyTargetPreset(*preset, converter), rows[i].extension) << i;
    EXPECT_EQ(converter.OptionText(true), rows[i].options) << i;
  }
}

// The 28 rows follow the custom format, so position n in the names is row n - 1 of the table:
// names[4] is the fourth row, "AVI (MPEG4-XviD-Best Quality)". The lookup respects case and gives
// null for the custom format, so a caller must check the result before using it.
TEST(ConverterPresetsTest, TheTargetListIsCustomFormatThenTheRowsAndMatchesAreExact) {
  const auto names = TargetNames();
  ASSERT_EQ(names.size(), 29u);
  EXPECT_EQ(names.front(), kCustomFormat);
  EXPECT_EQ(names[4], kDefaultTarget);
  EXPECT_EQ(names.back(), L"MP3 Sound (MP3)");
  EXPECT_EQ(FindTargetPreset(L"mp3 sound (mp3)"), nullptr);
  EXPECT_EQ(FindTargetPreset(L""), nullptr);
  EXPECT_EQ(FindTargetPreset(kCustomFormat), nullptr);
}

// Applying a row writes only the options it has. The row here sets just the audio codec, so the
// earlier mpeg4 stays in the line. To get a row's options alone, start from a new or cleared
// converter; clearing also empties the file names, which must then be set again.
TEST(ConverterPresetsTest, ARowLeavesTheOptionsItDoesNotSet) {
  ConverterProperties converter;
  converter.SetVideoCodec(L"mpeg4");
  ApplyTargetPreset(*FindTargetPreset(L"iPOD Nano (MP3)"), converter);
  EXPECT_EQ(converter.OptionText(true), L"-y -vcodec mpeg4 -acodec mp3 ");
}

TEST(ConverterPresetsTest, CustomFormatFromTheTwelveControls) {
  const struct {
    const char* name;
    // Filled by position. Of the four flags at the end, the first gives -ac 1 and the second -ac
    // 2; with neither set there is no -ac at all. The last two belong to -deinterlace and -sameq.
    CustomFormat custom;
    const wchar_t* options;
  } cases[] = {
      {"first-use defaults",
       {L".avi", L"320x240", L"29.97", L"360", L"mpeg4", L"mp2", L"128", L"44100", false, true, false, false},
       L"-y -b 360 -r 29.97 -s 320x240 -vcodec mpeg4 -acodec mp2 -ab 128 -ar 44100 -ac 2 "},
      {"mono, both flags, empty video bitrate",
       {L"mp3", L"", L"25", L"", L"h263", L"mp3", L"64", L"22050", true, false, true, true},
       L"-y -r 25 -vcodec h263 -deinterlace -sameq -acodec mp3 -ab 64 -ar 22050 -ac 1 "},
      {"no channel option, a typed value with blanks",
       {L".wav", L"", L"", L"", L"", L"mp3 -f wav", L"", L"", false, false, false, false},
       L"-y -acodec \"mp3 -f wav\" "},
  };
  for (const auto& c : cases) {
    ConverterProperties converter;
    // The extension comes back exactly as entered, even "mp3" without its dot. Typed values are
    // quoted like any other, so "mp3 -f wav" remains one value of -acodec and adds no -f option.
    EXPECT_EQ(ApplyCustomFormat(c.custom, converter), c.custom.extension) << c.name;
    EXPECT_EQ(converter.OptionText(true), c.options) << c.name;
  }
}

}  // namespace
}  // namespace media
