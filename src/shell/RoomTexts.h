#pragma once
// Captions of the main window's room section, each written once here.
#include <utility>

namespace shell {

inline constexpr wchar_t kRefreshRoomsCaption[] = L"تحديث الغرف";
inline constexpr wchar_t kVoiceRoomsCaption[] = L"Voice";
inline constexpr wchar_t kAlwaysOnTopCaption[] = L"في المقدمة";
inline constexpr wchar_t kToggleVisitorsCaption[] = L"اظهار/اخفاء الزائرين";

// The RoomButtons that exist: index and caption, in the order they stand in the column.
inline constexpr std::pair<int, const wchar_t*> kTopNickButtons[] = {
    {0, L"طرد اللاقط"}, {1, L"تنقيط اللاقط"}, {16, L"مُتصل"}, {3, L"مٌبتعد"}, {2, L"عدم الازعاج"}, {4, L"تعديل المسح"}};

}  // namespace shell
