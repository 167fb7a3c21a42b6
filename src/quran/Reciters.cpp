#include "quran/Reciters.h"

namespace quran {

const std::array<Reciter, kReciterCount>& Reciters() {
  // Keys are the audio folders of the recitation site without their "kbps" ending, which the stored
  // addresses keep, so one replacement turns one reciter's folder into another's.
  static const std::array<Reciter, kReciterCount> reciters{{
      {L"مشاري راشد العفاسي", L"Alafasy_64"},
      {L"محمود خليل الحصري (مرتل)", L"Husary_64"},
      {L"محمود خليل الحصري (مجود)", L"Husary_Mujawwad_64"},
      {L"عبد الباسط عبد الصمد (مرتل)", L"Abdul_Basit_Murattal_64"},
      {L"عبد الباسط عبد الصمد (مجود)", L"Abdul_Basit_Mujawwad_128"},
      {L"محمد جبريل (مرتل)", L"Muhammad_Jibreel_64"},
      {L"عبد الرحمن السديس", L"Abdurrahmaan_As-Sudais_64"},
      {L"سعود الشريم", L"Saood_ash-Shuraym_64"},
      {L"سعد الغامدي", L"Ghamadi_40"},
      {L"علي الحذيفي", L"Hudhaify_64"},
      {L"محمد أيوب", L"Muhammad_Ayyoub_64"},
      {L"ماهر المعيقلي", L"Maher_AlMuaiqly_64"},
      {L"أبو بكر الشاطري", L"Abu_Bakr_Ash-Shaatree_64"},
      {L"هاني الرفاعي", L"Hani_Rifai_64"},
  }};
  return reciters;
}

std::optional<std::wstring> RecitationAddress(std::wstring_view storedAddress, std::wstring_view reciterName) {
  const auto& reciters = Reciters();
  const std::wstring_view defaultKey = reciters[0].folderKey;
  for (const Reciter& reciter : reciters) {
    if (reciterName != reciter.displayName) continue;
    std::wstring address(storedAddress);
    const std::wstring_view key = reciter.folderKey;
    if (key == defaultKey) return address;
    // Replaced from left to right, each search going on after the inserted key, so a key that contains the
    // default one is not rewritten again.
    for (std::size_t at = address.find(defaultKey); at != std::wstring::npos;
         at = address.find(defaultKey, at + key.size())) {
      address.replace(at, defaultKey.size(), key);
    }
    return address;
  }
  return std::nullopt;
}

}  // namespace quran
