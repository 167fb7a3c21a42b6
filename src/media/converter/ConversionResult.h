#pragma once
// How a conversion ended, and the status line that says so.

#include <cstdint>
#include <string>

namespace media {

struct ConversionResult {
  bool cancelled = false;
  std::uint32_t exitCode = 0;
};

// "تم التحويل بنجاح" for exit code 0, "فشل التحويل (" code ")" for another, "تم إلغاء التحويل" when cancelled.
std::wstring CompletionText(const ConversionResult& result);

// The status line for a progress step (0 to 3), moving the step one place along its cycle.
std::wstring NextProgressText(int& step);

}  // namespace media
