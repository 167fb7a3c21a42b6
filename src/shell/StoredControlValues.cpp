/*
 * Keeps the settings in four maps, one for each kind of value, which the constructor fills with
 * starting values. The getters read through operator[], so a setting without an entry reads as 0,
 * false or empty text and gains an entry by being read.
 */
#include "shell/StoredControlValues.h"

namespace shell {
namespace {

using S = MainSetting;

// Option buttons of one group: selecting one clears the others.
S PartnerOf(S option) {
  switch (option) {
    case S::ForbiddenExactMatch: return S::ForbiddenPartialMatch;
    case S::ForbiddenPartialMatch: return S::ForbiddenExactMatch;
    case S::SanctionByKick: return S::SanctionByDot;
    default: return S::SanctionByKick;
  }
}

}  // namespace

StoredControlValues::StoredControlValues() {
  for (S check : {S::ForbiddenWordSanction, S::ClearTextAfterKick, S::PrayerAlertEnabled, S::ReplyBold})
    checks_[check] = 1;
  options_[S::ForbiddenExactMatch] = true;
  options_[S::SanctionByKick] = true;
  integers_[S::Announcements2Slider] = 1;
  integers_[S::Announcements1Slider] = 1;
  integers_[S::OthersReplyColour] = 16711680;
  integers_[S::OwnReplyColour] = 255;
  integers_[S::PassageColour] = 12582912;
  integers_[S::OthersReplyNickColour] = 16711935;
  texts_[S::Announcements2Interval] = L"80";
  texts_[S::Announcements1Interval] = L"60";
  texts_[S::ReplyFontSize] = L"10";
}

void StoredControlValues::SetOptionValue(MainSetting control, bool selected) {
  options_[control] = selected;
  // Selecting SanctionByDot sets SanctionByKick to false; deselecting an option leaves its partner
  // as it was, so both can be off.
  if (selected) options_[PartnerOf(control)] = false;
}

}  // namespace shell
