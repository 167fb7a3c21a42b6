/*
 * Words how a conversion ended and cycles the progress texts, with the caller keeping the step
 * between calls.
 */
#include "media/converter/ConversionResult.h"

#include <iterator>

#include "media/converter/ConverterTexts.h"

namespace media {

std::wstring CompletionText(const ConversionResult& result) {
  // Tested first, since a cancelled run carries an exit code too.
  if (result.cancelled) return kCancelledText;
  if (result.exitCode == 0) return kConvertedText;
  return kFailedTextPrefix + std::to_wstring(result.exitCode) + kFailedTextSuffix;
}

std::wstring NextProgressText(int& step) {
  constexpr int kSteps = static_cast<int>(std::size(kProgressTexts));
  if (step < 0 || step >= kSteps) step = 0;
  std::wstring text = kProgressTexts[step];
  step = (step + 1) % kSteps;
  return text;
}

}  // namespace media
