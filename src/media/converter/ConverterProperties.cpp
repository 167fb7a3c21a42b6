/*
 * Collects the options in an array indexed by the enumeration and joins those that are set into
 * one command line. Position alone pairs a value with its switch, so the enumeration and
 * kConverterSwitches must keep the same order.
 */
#include "media/converter/ConverterProperties.h"

#include "media/converter/ArgumentQuoting.h"
#include "media/converter/ConverterTexts.h"

namespace media {

void ConverterProperties::Set(ConverterOption option, const std::wstring& value) {
  options_[static_cast<std::size_t>(option)] = value;
}

std::wstring ConverterProperties::MissingFileName() const {
  if (sourceFile_.empty()) return kNoSourceFile;
  if (destFile_.empty()) return kNoDestinationFile;
  return {};
}

std::wstring ConverterProperties::OptionText(bool overWrite) const {
  std::wstring text;
  auto flag = [&text](bool on, const wchar_t* name) {
    if (on) text.append(name).push_back(L' ');
  };
  auto options = [&](std::size_t first, std::size_t end) {
    for (std::size_t i = first; i < end; ++i) {
      if (options_[i].empty()) continue;
      text.append(kConverterSwitches[i]).push_back(L' ');
      text.append(QuoteArgument(options_[i])).push_back(L' ');
    }
  };
  const auto audio = static_cast<std::size_t>(kFirstAudioOption);
  // With overwriting, video bitrate 360, same quality and audio codec mp3 the text becomes "-y -b
  // 360 -sameq -acodec mp3 ".
  flag(overWrite, kOverwriteSwitch);
  options(0, audio);
  flag(deInterlace_, kDeInterlaceSwitch);
  flag(sameQuality_, kSameQualitySwitch);
  options(audio, kConverterOptionCount);
  return text;
}

std::wstring ConverterProperties::CommandLine(const std::wstring& executablePath, bool overWrite) const {
  // OptionText is empty or ends in a blank, so the destination follows it without another.
  return QuoteArgument(executablePath, true) + L" " + kInputSwitch + L" " + QuoteArgument(sourceFile_, true) + L" " +
         OptionText(overWrite) + QuoteArgument(destFile_, true);
}

// Assigns only this base part; the members of a derived object stay as they are.
void ConverterProperties::Clear() { *this = ConverterProperties{}; }

}  // namespace media
