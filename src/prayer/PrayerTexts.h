#pragma once
// The prayer panel's own texts, each written once here.

namespace prayer {

inline constexpr wchar_t kPrayerTimesFrame[] = L"مواقيت الصلاة";
inline constexpr const wchar_t* kPrayerNames[] = {L"الفجر:", L"الشروق:", L"الظهر:", L"العصر:", L"المغرب:",
                                                  L"العشاء:"};
inline constexpr wchar_t kPrayerAlertText[] = L"التنبيه عند الأذان";
inline constexpr wchar_t kCityText[] = L"المدينة:";
inline constexpr const wchar_t* kLocationNames[] = {L"خط الطول:", L"خط العرض:", L"المنطقة الزمنية:"};
inline constexpr wchar_t kAnnouncements2Frame[] = L"الإعلانات الموقوتة";
inline constexpr wchar_t kAnnouncements2IntervalText[] = L"كل (ثانية):";

}  // namespace prayer
