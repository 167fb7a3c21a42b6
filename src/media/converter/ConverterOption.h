#pragma once
// The converter's text options, in the order they take on its command line, with the switch each gives.

#include <cstddef>

namespace media {

enum class ConverterOption {
  VideoBitrate,
  VideoFrameRate,
  VideoSize,
  VideoCodec,
  VideoFourCCTag,
  VideoAspectRatio,
  VideoBitrateTolerance,
  ForceFormat,
  TargetFormat,
  RateControlBuffer,
  GroupOfPictureSize,
  VideoQuantiserScale,
  MaxVideoBitrate,
  // The two flags stand here on the command line, between the video and the audio options.
  AudioCodec,
  AudioFourCCTag,
  AudioBitrate,
  AudioSamples,
  AudioChannels,
};

inline constexpr std::size_t kConverterOptionCount = 18;
// The options before this one come before the flags on the command line.
inline constexpr ConverterOption kFirstAudioOption = ConverterOption::AudioCodec;

// The switch that precedes the option's value, in the order of the enumeration.
inline constexpr const wchar_t* kConverterSwitches[kConverterOptionCount] = {
    L"-b",      L"-r",       L"-s", L"-vcodec", L"-vtag",  L"-aspect", L"-bt",  L"-f",  L"-target",
    L"-bufsize", L"-g",      L"-qscale", L"-maxrate", L"-acodec", L"-atag", L"-ab", L"-ar", L"-ac"};

inline constexpr wchar_t kOverwriteSwitch[] = L"-y";
inline constexpr wchar_t kDeInterlaceSwitch[] = L"-deinterlace";
inline constexpr wchar_t kSameQualitySwitch[] = L"-sameq";
inline constexpr wchar_t kInputSwitch[] = L"-i";

}  // namespace media
