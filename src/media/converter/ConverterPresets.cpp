/*
 * Turns a chosen target into options on a ConverterProperties object and gives back the extension
 * for the output. A named target is looked up in the constant table and its row is written by
 * ApplyTargetPreset; the custom target has no row and is written by ApplyCustomFormat from the
 * user's entries. The two treat gaps differently: a null text in a row leaves the converter's
 * option alone, while an empty custom text overwrites it. Neither clears the converter first, so
 * options set earlier stay unless they are written again.
 */
#include "media/converter/ConverterPresets.h"

#include "media/converter/ConverterTexts.h"

namespace media {
namespace {

using O = ConverterOption;

// The small arrays need static storage, because the rows keep spans that point at them.
constexpr FurtherVideoOption kAspect[] = {{O::VideoAspectRatio, L"4:3"}};
// Each pair goes to its own slot, so the order here does not reach the command line, which follows
// the enumeration: -bufsize 128 -g 250 -qscale 25 -maxrate 1500.
constexpr FurtherVideoOption kAvc[] = {{O::GroupOfPictureSize, L"250"},
                                       {O::VideoQuantiserScale, L"25"},
                                       {O::MaxVideoBitrate, L"1500"},
                                       {O::RateControlBuffer, L"128"}};
constexpr FurtherVideoOption kTolerance[] = {{O::VideoBitrateTolerance, L"60"}};
// With an empty span the loop over the further options does nothing for that row.
constexpr std::span<const FurtherVideoOption> kNone{};
// Marks a column the row does not set. It is null and not an empty text, because an empty text
// would erase the option.
constexpr const wchar_t* _ = nullptr;

// target, extension, video codec, size, frame rate, bitrate, further video options, audio codec, channels,
// bitrate, samples, forced format, SameQuality and DeInterlace.
constexpr TargetPreset kPresets[] = {
    {L"AVI (MPEG4-DivX-Compatible)", L".avi", L"mpeg4", L"320x240", L"29.97", L"360", kNone, _, L"2", L"48", L"22050", _, true},
    {L"AVI (MPEG4-DivX-Best Quality)", L".avi", L"mpeg4", L"320x240", L"29.97", L"360", kNone, _, L"2", _, _, _, true},
    {L"AVI (MPEG4-XviD-Compatible)", L".avi", L"xvid", L"320x240", L"29.97", L"360", kNone, _, L"2", L"48", L"22050", _, true},
    {kDefaultTarget, L".avi", L"xvid", L"320x240", L"29.97", L"360", kNone, _, L"2", _, _, _, true},
    {L"iPOD Video (320x240) MPEG4", L".mpg", L"mpeg4", L"320x240", _, L"512", kAspect, L"aac", L"2", L"64", L"44100", _, false},
    {L"iPOD Video2 (640x480) MPEG4", L".mpg", L"mpeg4", L"640x480", _, L"1200", kAspect, L"aac", L"2", L"80", L"44100", _, false},
    {L"iPhone Video", L".mpg", L"mpeg4", L"320x240", _, L"1200", kAspect, L"aac", L"2", L"80", L"44100", _, false},
    {L"iPOD Nano (MP3)", L".mp3", _, _, _, _, kNone, L"mp3", _, _, _, _, false},
    {L"iPOD Mini (MP3)", L".mp3", _, _, _, _, kNone, L"mp3", _, _, _, _, false},
    {L"iPOD Shuffle (MP3)", L".mp3", _, _, _, _, kNone, L"mp3", _, _, _, _, false},
    {L"MPEG (Max Compatible)", L".mpg", L"mpeg1video", _, L"29.97", _, kNone, _, L"2", _, L"44100", _, true},
    {L"MPEG (Best Quality)", L".mpg", L"mpeg1video", _, L"29.97", _, kNone, _, L"2", _, _, _, true},
    {L"WMV(WindowsMedia-Compatible)", L".wmv", L"wmv2", _, _, _, kNone, _, L"2", _, L"44100", _, true},
    {L"WMV(WindowsMedia-Best Quality)", L".wmv", L"wmv2", _, _, _, kNone, _, L"2", _, _, _, true},
    {L"RM (RealONE/RealPlayer)", L".rm", L"rv20", _, _, _, kNone, _, L"2", _, L"44100", _, true},
    {L"QuickTime MOV", L".mov", _, L"320x240", L"29.97", L"360", kNone, L"aac", L"2", L"48", L"44100", _, true},
    {L"FLV (Flash Live Video)", L".flv", L"h263", L"352x288", L"25", L"360", kNone, L"mp3", L"1", L"64", L"22050", _, false},
    {L"Sony PSP (Normal)", L".avi", L"xvid", L"368x208", L"29.97", L"512", kNone, L"aac", L"2", L"64", L"24000", _, false},
    {L"Sony PSP (Excellent Quality)", L".avi", L"xvid", L"368x208", L"29.97", L"768", kNone, L"aac", L"2", L"64", L"24000", _, false},
    {L"Sony PSP (Minimal Size)", L".avi", L"xvid", L"160x112", L"29.97", L"216", kNone, L"aac", L"2", L"64", L"24000", _, false},
    {L"Sony PSP (PSP AVC)", L".avi", L"h264", L"368x208", L"29.97", L"400", kAvc, L"aac", L"2", L"128", L"48000", _, false},
    {L"Zune MPEG-4 Video", L".avi", L"mpeg4", L"320x240", L"29.97", L"1500", kNone, L"aac", L"2", L"128", L"48000", _, false},
    {L"Zune MPEG-4 AVC", L".avi", L"h264", L"320x240", L"29.97", L"1500", kAvc, L"aac", L"2", L"64", L"48000", _, false},
    {L"Zune WMV", L".wmv", L"wmv2", L"320x240", L"29.97", L"1500", kNone, L"mp3", L"2", L"128", L"48000", _, false},
    {L"3GP (for Mobile)", L".3gp", L"h263", L"176x144", L"11", L"120", kTolerance, L"amr_nb", L"1", L"48", L"8000", _, false},
    {L"3G2 (for Mobile)", L".3g2", L"mpeg4", L"176x144", L"11", L"120", kTolerance, L"amr_nb", L"1", L"48", L"8000", _, false},
    // 44100 samples a second, the rate of the recordings and of the window's list.
    {L"WAVE Sound (WAV)", L".wav", _, _, _, _, kNone, L"pcm_s16le", L"2", L"128", L"41000", L"wav", false},
    {L"MP3 Sound (MP3)", L".mp3", _, _, _, _, kNone, L"mp3", L"2", L"128", L"44100", L"mp3", false},
};

// The null test has to come before Set, which takes a std::wstring, and that must not be built
// from a null pointer.
void SetIfGiven(ConverterProperties& converter, ConverterOption option, const wchar_t* value) {
  if (value) converter.Set(option, value);
}

}  // namespace

std::span<const TargetPreset> TargetPresets() { return kPresets; }

// Compares whole names row by row; the pointer leads into the constant table, so it stays valid
// and is not the caller's to free.
const TargetPreset* FindTargetPreset(const std::wstring& target) {
  for (const TargetPreset& preset : kPresets)
    if (target == preset.target) return &preset;
  return nullptr;
}

std::vector<std::wstring> TargetNames() {
  // The custom name takes place 0, so row i of the table stands at i + 1: the first AVI row is
  // entry 1.
  std::vector<std::wstring> names{kCustomFormat};
  for (const TargetPreset& preset : kPresets) names.emplace_back(preset.target);
  return names;
}

// A row writes only what it names. "iPOD Nano (MP3)" sets just the audio codec, so a video size
// left by an earlier row would still reach the command line; a cleared converter gives the row
// alone.
std::wstring ApplyTargetPreset(const TargetPreset& preset, ConverterProperties& converter) {
  SetIfGiven(converter, O::VideoCodec, preset.videoCodec);
  SetIfGiven(converter, O::VideoSize, preset.videoSize);
  SetIfGiven(converter, O::VideoFrameRate, preset.videoFrameRate);
  SetIfGiven(converter, O::VideoBitrate, preset.videoBitrate);
  for (const FurtherVideoOption& further : preset.furtherVideo) converter.Set(further.option, further.value);
  SetIfGiven(converter, O::AudioCodec, preset.audioCodec);
  SetIfGiven(converter, O::AudioChannels, preset.audioChannels);
  SetIfGiven(converter, O::AudioBitrate, preset.audioBitrate);
  SetIfGiven(converter, O::AudioSamples, preset.audioSamples);
  SetIfGiven(converter, O::ForceFormat, preset.forceFormat);
  // The flags are only turned on here; a row with false leaves them as they stand.
  if (preset.sameQualityAndDeInterlace) {
    converter.SetSameQuality(true);
    converter.SetDeInterlace(true);
  }
  // Every row gives an extension, which this conversion to std::wstring relies on.
  return preset.extension;
}

std::wstring ApplyCustomFormat(const CustomFormat& custom, ConverterProperties& converter) {
  converter.SetVideoSize(custom.videoSize);
  converter.SetVideoFrameRate(custom.videoFrameRate);
  converter.SetVideoBitrate(custom.videoBitrate);
  converter.SetVideoCodec(custom.videoCodec);
  converter.SetAudioCodec(custom.audioCodec);
  // With neither box set the converter keeps the channels it holds; with both set the later line
  // wins and gives 2.
  if (custom.mono) converter.SetAudioChannels(L"1");
  if (custom.stereo) converter.SetAudioChannels(L"2");
  converter.SetAudioBitrate(custom.audioBitrate);
  converter.SetAudioSamples(custom.audioSamples);
  // As with the presets, an unticked box does not turn a flag off that is already on.
  if (custom.sameQuality) converter.SetSameQuality(true);
  if (custom.deInterlace) converter.SetDeInterlace(true);
  return custom.extension;
}

}  // namespace media
