#pragma once
// The converter's targets: 28 named presets, each a fixed set of options and an extension, and "Custom
// Format", whose options come from the window's twelve custom controls.

#include <span>
#include <string>
#include <vector>

#include "media/converter/ConverterOption.h"
#include "media/converter/ConverterProperties.h"

namespace media {

struct FurtherVideoOption {
  ConverterOption option;
  const wchar_t* value;
};

// A null text leaves that option as the engine holds it.
struct TargetPreset {
  const wchar_t* target;
  const wchar_t* extension;
  const wchar_t* videoCodec;
  const wchar_t* videoSize;
  const wchar_t* videoFrameRate;
  const wchar_t* videoBitrate;
  std::span<const FurtherVideoOption> furtherVideo;
  const wchar_t* audioCodec;
  const wchar_t* audioChannels;
  const wchar_t* audioBitrate;
  const wchar_t* audioSamples;
  const wchar_t* forceFormat;
  // Sets both SameQuality and DeInterlace.
  bool sameQualityAndDeInterlace;
};

std::span<const TargetPreset> TargetPresets();
// The preset whose name is exactly target (letter case counts), or null.
const TargetPreset* FindTargetPreset(const std::wstring& target);
// "Custom Format" and the 28 preset names, in the order of the target list.
std::vector<std::wstring> TargetNames();

// Sets the row's options; returns its extension.
std::wstring ApplyTargetPreset(const TargetPreset& preset, ConverterProperties& converter);

// The twelve custom controls as the user left them.
struct CustomFormat {
  std::wstring extension, videoSize, videoFrameRate, videoBitrate, videoCodec;
  std::wstring audioCodec, audioBitrate, audioSamples;
  bool mono = false, stereo = false;
  bool sameQuality = false, deInterlace = false;
};

// Sets the custom options (empty boxes give empty options, which the command line leaves out); returns the
// extension as typed.
std::wstring ApplyCustomFormat(const CustomFormat& custom, ConverterProperties& converter);

}  // namespace media
