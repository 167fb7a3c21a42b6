/*
 * Turns typed go-to text into a position, and a position into a row index or none.
 */
#include "hadith/collections/RecordPosition.h"

#include <cmath>

#include "ui/LeadingNumber.h"

namespace hadith {

std::int64_t TypedPosition(std::wstring_view text) {
  double number = std::nearbyint(tovimo::ui::LeadingNumber(text));
  // Written as a negated "less than" so that NaN also gives 0; the limit keeps the cast within 64
  // bits.
  if (!(std::fabs(number) < 9.0e18)) return 0;
  return static_cast<std::int64_t>(number);
}

std::optional<std::int64_t> RowAtPosition(std::int64_t position, std::int64_t rowCount) {
  if (position < 1 || position > rowCount) return std::nullopt;
  return position - 1;
}

}  // namespace hadith
