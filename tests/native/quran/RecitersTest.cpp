/*
 * Checks the reciter table and the rewriting of a stored recitation address for a chosen reciter.
 * The rewriting test picks its reciters from the same table by index, so reordering the table
 * changes what both tests expect.
 */
#include "quran/Reciters.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace quran {
namespace {

// Allows ASCII letters, digits, underscore and hyphen only. An empty key passes, since the loop
// finds nothing to refuse.
bool KeyHasItsShape(std::wstring_view key) {
  for (wchar_t c : key) {
    const bool ok = (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'_' ||
                    c == L'-';
    if (!ok) return false;
  }
  return true;
}

TEST(RecitersTest, FourteenDistinctReciterWithKeysOfTheAgreedShape) {
  // Sets drop duplicates, so a size equal to kReciterCount shows that no name or key occurs twice.
  std::set<std::wstring> names, keys;
  int rates64 = 0, rates40 = 0, rates128 = 0;
  for (const Reciter& r : Reciters()) {
    names.insert(r.displayName);
    keys.insert(r.folderKey);
    const std::wstring key = r.folderKey;
    EXPECT_TRUE(KeyHasItsShape(key)) << key;
    // Without an underscore, rfind gives npos, and npos + 1 wraps to 0, so the whole key would be
    // compared.
    const std::wstring rate = key.substr(key.rfind(L'_') + 1);
    rates64 += rate == L"64";
    rates40 += rate == L"40";
    rates128 += rate == L"128";
  }
  EXPECT_EQ(names.size(), kReciterCount);
  EXPECT_EQ(keys.size(), kReciterCount);
  EXPECT_EQ(rates64, 12);
  EXPECT_EQ(rates40, 1);
  EXPECT_EQ(rates128, 1);
  EXPECT_NE(std::wstring(Reciters()[1].displayName).find(L"(مرتل)"), std::wstring::npos);
  EXPECT_NE(std::wstring(Reciters()[2].displayName).find(L"(مجود)"), std::wstring::npos);
}

TEST(RecitersTest, AddressIsRewrittenForTheChosenReciter) {
  const std::wstring stored = L"http://a/Alafasy_64kbps/002255.mp3";
  const auto& reciters = Reciters();
  struct Case {
    std::wstring stored;
    std::wstring reciter;
    std::optional<std::wstring> address;
  };
  // The key is matched by exact letter case and replaced wherever it occurs. An address without it
  // comes back unchanged, while an empty or unknown reciter name gives nullopt.
  const Case cases[] = {
      {stored, reciters[0].displayName, stored},
      {stored, reciters[8].displayName, L"http://a/Ghamadi_40kbps/002255.mp3"},
      {L"Alafasy_64/Alafasy_64", reciters[1].displayName, L"Husary_64/Husary_64"},
      {L"http://other/002255.mp3", reciters[5].displayName, L"http://other/002255.mp3"},
      {L"http://a/alafasy_64kbps/1.mp3", reciters[1].displayName, L"http://a/alafasy_64kbps/1.mp3"},
      {stored, L"", std::nullopt},
      {stored, L"someone else", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(RecitationAddress(c.stored, c.reciter), c.address) << c.stored;
}

}  // namespace
}  // namespace quran
