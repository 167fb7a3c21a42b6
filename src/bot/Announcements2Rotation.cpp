/*
 * Stateless rules that turn a slider position into a pause, judge a pause text and step through
 * rows in a circle.
 */
#include "bot/Announcements2Rotation.h"

#include "ui/LeadingNumber.h"

namespace bot {
namespace {

constexpr const wchar_t* kPresets[] = {L"60", L"120", L"180", L"240", L"300", L"360", L"430", L"490", L"550", L"600"};

}  // namespace

std::optional<std::wstring> Announcements2Preset(int position) {
  if (position < 1 || position > 10) return std::nullopt;
  return kPresets[position - 1];
}

bool RotationPauseAllowsPost(std::wstring_view pauseText) { return tovimo::ui::LeadingNumber(pauseText) >= 1; }

// With three rows, -1 gives 0, 0 gives 1 and 2 gives 0.
int NextAnnouncementRow(int selectedRow, int rowCount) {
  if (selectedRow < 0 || rowCount == selectedRow + 1) return 0;
  return selectedRow + 1;
}

}  // namespace bot
