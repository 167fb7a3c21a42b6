#pragma once
// What the converter engine is told before a conversion: the two file names, eighteen text options and two
// flags. The caller writes them and cannot read them back; the engine turns them into one command line.

#include <array>
#include <string>

#include "media/converter/ConverterOption.h"

namespace media {

class ConverterProperties {
 public:
  void SetRateControlBuffer(const std::wstring& StrValue) { Set(ConverterOption::RateControlBuffer, StrValue); }
  void SetVideoBitrateTolerance(const std::wstring& StrValue) {
    Set(ConverterOption::VideoBitrateTolerance, StrValue);
  }
  void SetTargetFormat(const std::wstring& StrValue) { Set(ConverterOption::TargetFormat, StrValue); }
  void SetGroupOfPictureSize(const std::wstring& StrValue) { Set(ConverterOption::GroupOfPictureSize, StrValue); }
  void SetVideoQuantiserScale(const std::wstring& StrValue) { Set(ConverterOption::VideoQuantiserScale, StrValue); }
  void SetMaxVideoBitrate(const std::wstring& StrValue) { Set(ConverterOption::MaxVideoBitrate, StrValue); }
  void SetSourceFile(const std::wstring& StrValue) { sourceFile_ = StrValue; }
  void SetDestFile(const std::wstring& StrValue) { destFile_ = StrValue; }
  void SetDeInterlace(bool value) { deInterlace_ = value; }
  void SetSameQuality(bool value) { sameQuality_ = value; }
  void SetVideoSize(const std::wstring& StrValue) { Set(ConverterOption::VideoSize, StrValue); }
  void SetVideoBitrate(const std::wstring& StrValue) { Set(ConverterOption::VideoBitrate, StrValue); }
  void SetVideoFrameRate(const std::wstring& StrValue) { Set(ConverterOption::VideoFrameRate, StrValue); }
  void SetVideoCodec(const std::wstring& StrValue) { Set(ConverterOption::VideoCodec, StrValue); }
  void SetVideoFourCCTag(const std::wstring& StrValue) { Set(ConverterOption::VideoFourCCTag, StrValue); }
  void SetVideoAspectRatio(const std::wstring& StrValue) { Set(ConverterOption::VideoAspectRatio, StrValue); }
  void SetForceFormat(const std::wstring& StrValue) { Set(ConverterOption::ForceFormat, StrValue); }
  void SetAudioBitrate(const std::wstring& StrValue) { Set(ConverterOption::AudioBitrate, StrValue); }
  void SetAudioCodec(const std::wstring& StrValue) { Set(ConverterOption::AudioCodec, StrValue); }
  void SetAudioFourCCTag(const std::wstring& StrValue) { Set(ConverterOption::AudioFourCCTag, StrValue); }
  void SetAudioSamples(const std::wstring& StrValue) { Set(ConverterOption::AudioSamples, StrValue); }
  void SetAudioChannels(const std::wstring& StrValue) { Set(ConverterOption::AudioChannels, StrValue); }

  void Set(ConverterOption option, const std::wstring& value);

  // The first reason the file names give not to convert ("No source filename defined", then "No destination
  // filename defined"), or the empty text.
  std::wstring MissingFileName() const;
  // Every set option (a text that is not empty, a flag that is true) in its fixed order, each followed by one
  // blank; a value that would split is quoted.
  std::wstring OptionText(bool overWrite) const;
  // The executable's full path, "-i", the source, the options and the destination, each path quoted.
  std::wstring CommandLine(const std::wstring& executablePath, bool overWrite) const;
  // Back to creation: every text empty, both flags false.
  void Clear();

 protected:
  const std::wstring& SourceFile() const { return sourceFile_; }
  const std::wstring& DestFile() const { return destFile_; }

 private:
  std::array<std::wstring, kConverterOptionCount> options_{};
  std::wstring sourceFile_, destFile_;
  bool deInterlace_ = false;
  bool sameQuality_ = false;
};

}  // namespace media
