/*
 * Holds the command texts for two MCI aliases, CurrMp3 for playing and capture for recording, and
 * the labels of the recorder's status lines. Texts named as prefixes end in a blank, because a
 * value is appended to them. A device must be opened under its alias before the other commands can
 * reach it.
 */
#pragma once
// The MCI command texts the media features send, each written once here.

namespace media {

// MciAliasPlayer, under the alias CurrMp3.
inline constexpr wchar_t kMciOpenPrefix[] = L"Open ";
// The leading blank parts it from the quoted name, as in: Open "C:\a b.mp3" Alias CurrMp3.
inline constexpr wchar_t kMciAliasSuffix[] = L" Alias CurrMp3";
// Makes the numbers in play, seek, length and position milliseconds, so "Play CurrMp3 from 1500"
// starts at 1.5 seconds.
inline constexpr wchar_t kMciTimeFormatMilliseconds[] = L"Set CurrMp3 time format 0";
inline constexpr wchar_t kMciVolumePrefix[] = L"Setaudio CurrMp3 Volume to ";
inline constexpr wchar_t kMciClose[] = L"Close CurrMp3";
inline constexpr wchar_t kMciPlayPrefix[] = L"Play CurrMp3 from ";
inline constexpr wchar_t kMciStop[] = L"Stop CurrMp3";
inline constexpr wchar_t kMciSeekPrefix[] = L"Seek CurrMp3 To ";
inline constexpr wchar_t kMciPause[] = L"Pause CurrMp3";
inline constexpr wchar_t kMciResume[] = L"Resume CurrMp3";
inline constexpr wchar_t kMciMode[] = L"Status CurrMp3 Mode";
inline constexpr wchar_t kMciLength[] = L"Status CurrMp3 Length";
inline constexpr wchar_t kMciPosition[] = L"Status CurrMp3 Position";

// The recorder's device, under the alias capture. Only this alias is closed: the players are MCI devices too.
inline constexpr wchar_t kCaptureClose[] = L"close capture";
// The open comes first because the other lines address the alias it creates. The settings give
// 44100 samples of 2 channels at 2 bytes each, 176400 bytes a second.
inline constexpr const wchar_t* kCaptureOpen[] = {L"open new type waveaudio alias capture",
                                                  L"set capture channels 2",
                                                  L"seek capture to start",
                                                  L"set capture samplespersec 44100",
                                                  L"set capture bitspersample 16"};
inline constexpr wchar_t kCaptureRecord[] = L"record capture";
inline constexpr wchar_t kCaptureStop[] = L"stop capture";
inline constexpr wchar_t kCapturePause[] = L"Pause capture";
inline constexpr wchar_t kCapturePlay[] = L"play capture from 0";
inline constexpr wchar_t kCaptureSavePrefix[] = L"save capture ";
// The time format last set decides the unit of the length: one second at the settings above reads
// as 1000 in this format and 176400 in bytes.
inline constexpr wchar_t kCaptureFormatMs[] = L"set capture time format ms";
inline constexpr wchar_t kCaptureFormatBytes[] = L"set capture time format bytes";
inline constexpr wchar_t kCaptureLength[] = L"status capture length";
inline constexpr wchar_t kCaptureChannels[] = L"status capture channels";
inline constexpr wchar_t kCaptureBitsPerSample[] = L"status capture bitspersample";
inline constexpr wchar_t kCaptureBytesPerSec[] = L"status capture bytespersec";

// Status lines of the recorder.
inline constexpr wchar_t kMillisecondsLine[] = L"Milliseconds = ";
// Labels ending in "= " take a number after them; the two channel lines are complete as they
// stand.
inline constexpr wchar_t kBytesLine[] = L"Bytes = ";
inline constexpr wchar_t kMonoLine[] = L"Channels = 1 (mono)";
inline constexpr wchar_t kStereoLine[] = L"Channels = 2 (stereo)";
inline constexpr wchar_t kBitsPerSampleLine[] = L"Bits per sample = ";
inline constexpr wchar_t kBytesPerSecondLine[] = L"Bytes per second = ";

}  // namespace media
