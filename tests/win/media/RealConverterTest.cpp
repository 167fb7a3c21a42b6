// The converter window with the pinned real converter (ffmpeg 4.1, fetched into build/deps by the build) in
// place of the stand-in. Skipped, with the reason, where the package could not be fetched.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "ConverterFixture.h"
#include "DialogDriver.h"
#include "media/converter/ConverterTexts.h"
#include "media/converter/ConverterWindow.h"
#include "settings/MemorySettingsStore.h"

namespace media {
namespace {

// Low byte first, as WAVE fields are stored: 0x1234 is appended as 34 12. Put32 keeps that order
// by writing the low half before the high half.
void Put16(std::string& out, std::uint16_t v) { out += static_cast<char>(v & 0xFF), out += static_cast<char>(v >> 8); }
void Put32(std::string& out, std::uint32_t v) {
  Put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(out, static_cast<std::uint16_t>(v >> 16));
}
// Each char goes through uint8_t first, or a byte of 0x80 or more would be sign-extended and fill
// the higher bits. Nothing checks the length, so the caller must know that four bytes exist from
// `at` on.
std::uint32_t Get32(const std::string& s, std::size_t at) {
  return static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8 |
         static_cast<std::uint8_t>(s[at + 2]) << 16 | static_cast<std::uint32_t>(static_cast<std::uint8_t>(s[at + 3])) << 24;
}
std::uint16_t Get16(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<std::uint8_t>(s[at]) | static_cast<std::uint8_t>(s[at + 1]) << 8);
}

// Half a second of a 440 Hz tone: 16-bit stereo at 44100 samples a second.
std::string HalfSecondWave() {
  constexpr std::uint32_t kRate = 44100, kFrames = kRate / 2;
  std::string data;
  for (std::uint32_t i = 0; i < kFrames; ++i) {
    // The peak of 8000 stays well inside the 16-bit range. The same sample is written twice, once
    // for each channel.
    const auto sample = static_cast<std::int16_t>(8000 * std::sin(2 * 3.14159265 * 440 * i / kRate));
    Put16(data, static_cast<std::uint16_t>(sample));
    Put16(data, static_cast<std::uint16_t>(sample));
  }
  std::string wave = "RIFF";
  // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of format chunk, 8 of data
  // header, then the samples. Here 22050 frames of 4 bytes make 88200, so the field holds 88236.
  Put32(wave, static_cast<std::uint32_t>(36 + data.size()));
  wave += "WAVEfmt ";
  Put32(wave, 16);
  Put16(wave, 1);
  Put16(wave, 2);
  Put32(wave, kRate);
  // Bytes per second: two channels of two bytes are 4 bytes a frame, so 44100 * 4 = 176400.
  Put32(wave, kRate * 4);
  Put16(wave, 4);
  Put16(wave, 16);
  wave += "data";
  Put32(wave, static_cast<std::uint32_t>(data.size()));
  return wave + data;
}

class RealConverterTest : public ConverterFolder {
 protected:
  void SetUp() override {
    ConverterFolder::SetUp();
    // A skip leaves SetUp here with the window still null. TearDown runs all the same, and its
    // reset() then does nothing.
    if (!Exists(BesideTests(L"real-avformat.dll")))
      GTEST_SKIP() << "the pinned converter package (@ffmpeg-installer 4.1.0) was not fetched into build/deps";
    ASSERT_TRUE(CopyFileW(BesideTests(L"real-avformat.dll").c_str(), (folder + L"\\avformat.dll").c_str(), FALSE));
    source = folder + L"\\tone clip.wav";
    // The temporary stream closes at the end of the statement, so the file is complete before the
    // window is built. Binary mode keeps sample bytes of 0x0A from growing into line ends.
    std::ofstream(source.c_str(), std::ios::binary) << HalfSecondWave();
    window = std::make_unique<ConverterWindow>(store, folder, nullptr);
    window->Load();
    window->Controls()->form.Show();
  }
  void TearDown() override {
    window.reset();
    ConverterFolder::TearDown();
  }

  // Converts the tone to the target through the window; returns the status line it ends with.
  std::wstring ConvertTo(const std::wstring& target) {
    ConverterWindow::Window& w = *window->Controls();
    // The source is picked once; a later conversion in the same test would reuse it.
    if (w.SourceFileBox.Text().empty()) {
      // The driver must exist before the click, since SendMessageW returns only after the click
      // has been handled.
      DialogDriver driver([&](HWND dialog) { DialogDriver::OpenFile(dialog, source); });
      SendMessageW(w.BrowseButton.hwnd(), BM_CLICK, 0, 0);
    }
    // The search covers the whole list from its top. A missing target gives CB_ERR, which as an
    // index clears the selection.
    const LRESULT index = SendMessageW(w.Combo[0].hwnd(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(target.c_str()));
    SendMessageW(w.Combo[0].hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageW(w.ConvertButton.hwnd(), BM_CLICK, 0, 0);
    // The label is read once the convert button is enabled again. The result of the wait is not
    // checked, so after a timeout the caller compares whatever the label shows then.
    WaitUntil([&] { return w.ConvertButton.Enabled(); }, 60);
    return w.StatusLabel.Text();
  }

  settings::MemorySettingsStore store;
  std::unique_ptr<ConverterWindow> window;
  std::wstring source;
};

TEST_F(RealConverterTest, ToWaveGivesA41000HzStereo16BitFile) {
  EXPECT_EQ(ConvertTo(L"WAVE Sound (WAV)"), kConvertedText);
  const std::string wave = ReadFile(folder + L"\\Tovimo\\tone clip.wav");
  // The header reads below go up to byte 35, so a shorter file has to stop the test here.
  ASSERT_GE(wave.size(), 44u);
  EXPECT_EQ(wave.substr(0, 4), "RIFF");
  EXPECT_EQ(wave.substr(8, 4), "WAVE");
  EXPECT_EQ(Get16(wave, 22), 2);
  // The source has 44100 samples a second, so this rate shows that the tone was resampled and not
  // just copied.
  EXPECT_EQ(Get32(wave, 24), 41000u);
  EXPECT_EQ(Get16(wave, 34), 16);
}

TEST_F(RealConverterTest, ToMp3GivesFramesThatStartWithTheSync) {
  EXPECT_EQ(ConvertTo(L"MP3 Sound (MP3)"), kConvertedText);
  std::string mp3 = ReadFile(folder + L"\\Tovimo\\tone clip.mp3");
  ASSERT_GE(mp3.size(), 10u);
  // Past an ID3v2 tag, if any, the first frame header begins with eleven set bits.
  std::size_t at = 0;
  // The tag size has seven bits in each of four bytes and leaves out the ten-byte tag header. Size
  // bytes 0, 0, 2, 1 mean 2 * 128 + 1 = 257, so the frame starts at 267.
  if (mp3.compare(0, 3, "ID3") == 0)
    at = 10 + ((mp3[6] & 0x7F) << 21 | (mp3[7] & 0x7F) << 14 | (mp3[8] & 0x7F) << 7 | (mp3[9] & 0x7F));
  ASSERT_GT(mp3.size(), at + 2);
  EXPECT_EQ(static_cast<std::uint8_t>(mp3[at]), 0xFF);
  // The mask keeps the top three bits, which with the eight of 0xFF make the eleven. The lower
  // five vary with the kind of frame: 0xFB passes as well as 0xF3.
  EXPECT_EQ(static_cast<std::uint8_t>(mp3[at + 1]) & 0xE0, 0xE0);
}

TEST_F(RealConverterTest, ARefusedTargetShowsTheFailure) {
  const std::wstring status = ConvertTo(L"AVI (MPEG4-XviD-Best Quality)");
  // rfind from position 0 can match only at the start, so this is a "starts with" check that
  // leaves the rest of the message open.
  EXPECT_EQ(status.rfind(kFailedTextPrefix, 0), 0u) << status.size();
}

}  // namespace
}  // namespace media
