/*
 * Looks a name up in a fixed table of name and column pairs.
 */
#include "bible/BibleTranslation.h"

#include "bible/BibleTexts.h"

namespace bible {

std::optional<std::wstring_view> BibleTranslationColumn(std::wstring_view name) {
  struct Entry {
    const wchar_t* name;
    const wchar_t* column;
  };
  static constexpr Entry kColumns[] = {
      {kSharifTranslation, L"engil"}, {kVanDyckTranslation, L"VERSE"},  {kGoodNewsTranslation, L"sara"},
      {kJesuitTranslation, L"yasoiaa"}, {kLifeTranslation, L"hiah"},     {kKingJamesTranslation, L"kelv"},
      {kWorldEnglishTranslation, L"world"}};
  // The view returned points into a string literal, so it stays valid after the call however
  // short-lived the name passed in was.
  for (const Entry& entry : kColumns)
    if (name == entry.name) return std::wstring_view(entry.column);
  return std::nullopt;
}

}  // namespace bible
