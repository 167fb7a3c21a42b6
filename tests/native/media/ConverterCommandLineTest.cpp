/*
 * Checks how the converter's settings become one command line, and how each argument is quoted so
 * that the started program splits the line back into the same arguments. The line is the
 * executable, -i with the source, the options in a fixed order and the destination last. File
 * names and the executable are quoted in every case, option values only when they need it. A
 * caller asks MissingFileName first, where an empty answer means that both names are present.
 */
#include <gtest/gtest.h>

#include <string>

#include "media/converter/ArgumentQuoting.h"
#include "media/converter/ConverterProperties.h"
#include "media/converter/ConverterTexts.h"

namespace media {
namespace {

constexpr wchar_t kExe[] = L"C:\\Program Files\\Tovimo\\avformat.dll";
// Written out by hand, so that a mistake in QuoteArgument cannot appear on both sides of the
// comparison.
constexpr wchar_t kQuotedExe[] = L"\"C:\\Program Files\\Tovimo\\avformat.dll\"";

TEST(ConverterCommandLineTest, LinesForTheEdgeCases) {
  struct Case {
    const char* name;
    // A plain function pointer is enough because the lambdas capture nothing.
    void (*set)(ConverterProperties&);
    bool overWrite;
    const wchar_t* line;  // after the quoted executable
  };
  const Case cases[] = {
      {"file names only", [](ConverterProperties&) {}, false, L" -i \"C:\\in.wav\" \"C:\\out.mp3\""},
      {"overwrite only", [](ConverterProperties&) {}, true, L" -i \"C:\\in.wav\" -y \"C:\\out.mp3\""},
      {"video and audio codec",
       [](ConverterProperties& c) {
         c.SetVideoCodec(L"mpeg4");
         c.SetAudioCodec(L"mp3");
       },
       true, L" -i \"C:\\in.wav\" -y -vcodec mpeg4 -acodec mp3 \"C:\\out.mp3\""},
      {"flags between maxrate and the audio codec",
       [](ConverterProperties& c) {
         c.SetDeInterlace(true);
         c.SetSameQuality(true);
         c.SetMaxVideoBitrate(L"1500");
         c.SetAudioCodec(L"mp3");
       },
       false, L" -i \"C:\\in.wav\" -maxrate 1500 -deinterlace -sameq -acodec mp3 \"C:\\out.mp3\""},
      {"every option in its order",
       [](ConverterProperties& c) {
         // The setters run in another order than the options appear in, and each value is
         // different. The expected line thus shows that the order comes from the converter and
         // that no value lands behind the wrong switch.
         c.SetRateControlBuffer(L"a1");
         c.SetVideoBitrateTolerance(L"a2");
         c.SetTargetFormat(L"a3");
         c.SetGroupOfPictureSize(L"a4");
         c.SetVideoQuantiserScale(L"a5");
         c.SetMaxVideoBitrate(L"a6");
         c.SetDeInterlace(true);
         c.SetSameQuality(true);
         c.SetVideoSize(L"a7");
         c.SetVideoBitrate(L"a8");
         c.SetVideoFrameRate(L"a9");
         c.SetVideoCodec(L"b1");
         c.SetVideoFourCCTag(L"b2");
         c.SetVideoAspectRatio(L"b3");
         c.SetForceFormat(L"b4");
         c.SetAudioBitrate(L"b5");
         c.SetAudioCodec(L"b6");
         c.SetAudioFourCCTag(L"b7");
         c.SetAudioSamples(L"b8");
         c.SetAudioChannels(L"b9");
       },
       true,
       L" -i \"C:\\in.wav\" -y -b a8 -r a9 -s a7 -vcodec b1 -vtag b2 -aspect b3 -bt a2 -f b4 -target a3 "
       L"-bufsize a1 -g a4 -qscale a5 -maxrate a6 -deinterlace -sameq -acodec b6 -atag b7 -ab b5 -ar b8 -ac b9 "
       L"\"C:\\out.mp3\""},
      {"a value with a blank stays one argument",
       [](ConverterProperties& c) { c.SetAudioCodec(L"mp3 -f wav"); }, false,
       L" -i \"C:\\in.wav\" -acodec \"mp3 -f wav\" \"C:\\out.mp3\""},
      {"a value with a quote stays one argument",
       [](ConverterProperties& c) { c.SetVideoSize(L"320\"x"); }, false,
       L" -i \"C:\\in.wav\" -s \"320\\\"x\" \"C:\\out.mp3\""},
      {"a value with a tab", [](ConverterProperties& c) { c.SetVideoCodec(L"a\tb"); }, false,
       L" -i \"C:\\in.wav\" -vcodec \"a\tb\" \"C:\\out.mp3\""},
      {"an empty option is left out",
       [](ConverterProperties& c) {
         // An empty value must drop the switch too: a bare -b would take the next word as its
         // value.
         c.SetVideoBitrate(L"");
         c.SetAudioBitrate(L"128");
       },
       false, L" -i \"C:\\in.wav\" -ab 128 \"C:\\out.mp3\""},
  };
  for (const Case& c : cases) {
    ConverterProperties converter;
    converter.SetSourceFile(L"C:\\in.wav");
    converter.SetDestFile(L"C:\\out.mp3");
    c.set(converter);
    EXPECT_EQ(converter.CommandLine(kExe, c.overWrite), std::wstring(kQuotedExe) + c.line) << c.name;
  }
}

TEST(ConverterCommandLineTest, FileNamesAreQuotedByThePlatformsRules) {
  ConverterProperties converter;
  converter.SetSourceFile(L"D:\\my clips\\a \"b\".wav");
  // The destination ends in a backslash, which would escape the closing quote if left single. It
  // is doubled, so the program reads one backslash and then the end of the argument.
  converter.SetDestFile(L"D:\\out dir\\");
  EXPECT_EQ(converter.CommandLine(L"C:\\T\\avformat.dll", false),
            L"\"C:\\T\\avformat.dll\" -i \"D:\\my clips\\a \\\"b\\\".wav\" \"D:\\out dir\\\\\"");
}

TEST(ConverterCommandLineTest, QuotingTable) {
  const struct {
    const wchar_t* argument;
    const wchar_t* quoted;
  } cases[] = {
      {L"mp3", L"mp3"},
      {L"", L"\"\""},
      {L"a b", L"\"a b\""},
      {L"a\tb", L"\"a\tb\""},
      {L"a\"b", L"\"a\\\"b\""},
      {L"a\\\"b", L"\"a\\\\\\\"b\""},
      {L"a\\b", L"a\\b"},
      {L"dir\\", L"\"dir\\\\\""},
      {L"dir\\\\", L"\"dir\\\\\\\\\""},
  };
  for (const auto& c : cases) EXPECT_EQ(QuoteArgument(c.argument), c.quoted) << c.argument;
  // The second argument forces quotes on a text that would do without them, as the command line
  // has for file names.
  EXPECT_EQ(QuoteArgument(L"C:\\a.wav", true), L"\"C:\\a.wav\"");
}

TEST(ConverterCommandLineTest, MissingFileNamesInTheirOrder) {
  ConverterProperties converter;
  EXPECT_EQ(converter.MissingFileName(), kNoSourceFile);
  converter.SetDestFile(L"C:\\out.mp3");
  EXPECT_EQ(converter.MissingFileName(), kNoSourceFile);
  // Starts again from an empty converter, so that now only the destination is missing. With both
  // missing, the source is the one reported.
  converter = ConverterProperties{};
  converter.SetSourceFile(L"C:\\in.wav");
  EXPECT_EQ(converter.MissingFileName(), kNoDestinationFile);
  converter.SetDestFile(L"C:\\out.mp3");
  EXPECT_EQ(converter.MissingFileName(), L"");
}

TEST(ConverterCommandLineTest, ClearingEmptiesTheFileNamesAndEveryOption) {
  ConverterProperties converter;
  converter.SetSourceFile(L"C:\\in.wav");
  converter.SetDestFile(L"C:\\out.mp3");
  converter.SetVideoCodec(L"mpeg4");
  converter.SetSameQuality(true);
  converter.SetDeInterlace(true);
  converter.Clear();
  EXPECT_EQ(converter.MissingFileName(), kNoSourceFile);
  EXPECT_EQ(converter.OptionText(false), L"");
  // Overwriting is an argument of the call and not a stored setting, so Clear does not affect it.
  // The blank at the end belongs to the option text, where each option brings its own.
  EXPECT_EQ(converter.OptionText(true), L"-y ");
}

}  // namespace
}  // namespace media
