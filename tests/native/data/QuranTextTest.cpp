// The Qur'an table built from quran-json and quran-meta.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "FixtureDatabase.h"

namespace data_test {
namespace {

TEST(QuranText, HasEveryVerseSuraAndPage) {
  Database db(FixturePath());
  EXPECT_EQ(db.Integer("SELECT count(*) FROM Table1"), 6236);
  EXPECT_EQ(db.Integer("SELECT count(DISTINCT Sura) FROM Table1"), 114);
  EXPECT_EQ(db.Integer("SELECT count(DISTINCT Page) FROM Table1"), 604);
  // Counts the rows that break a rule, so one bad verse is enough to fail: the id must equal the
  // rowid, and page and English text must be present.
  EXPECT_EQ(db.Integer("SELECT count(*) FROM Table1 WHERE id <> rowid OR Page IS NULL OR Quran_en IS NULL"), 0);
  // The sura list groups by name: each of the 114 names stands once, in sura order.
  const auto names = db.Texts("SELECT SuraName_ar, min(Sura) FROM Table1 GROUP BY SuraName_ar ORDER BY min(Sura)");
  // The size is asserted first because front and back need a list that is not empty.
  ASSERT_EQ(names.size(), 114u);
  EXPECT_EQ(names.front(), "الفاتحة");
  EXPECT_EQ(names.back(), "الناس");
}

// The page index that the page buttons walk: row n is page n.
TEST(QuranText, PageIndexNumbersPagesWithoutGaps) {
  Database db(FixturePath());
  const auto pages = db.Integers("select page, min(id) From Table1 group by page order by min(id)");
  ASSERT_EQ(pages.size(), 604u);
  // Integers keeps only the page column; min(id) serves the ordering alone. Index 0 must hold page
  // 1 and index 603 page 604, so a skipped page or one out of verse order stops the test.
  for (std::size_t i = 0; i < pages.size(); ++i) ASSERT_EQ(pages[i], static_cast<std::int64_t>(i + 1));
}

// The Uthmani texts are written as escapes: editors tend to reorder the marks (shadda, fatha) of typed text.
struct VerseCase {
  // The three texts are beginnings, not whole verses, each compared with the start of its own
  // column.
  int sura, aya, page;
  std::string arabicStart, english, searchText;
};

TEST(QuranText, KnownVerses) {
  const VerseCase cases[] = {
      {1, 1, 1, "\u0628\u0650\u0633\u06E1\u0645\u0650 \u0671\u0644\u0644\u0651\u064E\u0647\u0650 "
          "\u0671\u0644\u0631\u0651\u064E\u062D\u06E1\u0645\u064E\u0670\u0646\u0650 "
          "\u0671\u0644\u0631\u0651\u064E\u062D\u0650\u064A\u0645\u0650",
       "In the name of Allah, the Entirely Merciful, the Especially Merciful", "بسم الله الرحمن الرحيم"},
      {2, 255, 42, "\u0671\u0644\u0644\u0651\u064E\u0647\u064F ", "Allah - there is no deity except Him, the Ever-Living",
       "الله لا إله إلا هو الحي القيوم"},
      {2, 2, 2, "\u0630\u064E\u0670\u0644\u0650\u0643\u064E ", "This is the Book", "ذلك الكتاب لا ريب فيه هدى للمتقين"},
      {112, 1, 604, "\u0642\u064F\u0644\u06E1 \u0647\u064F\u0648\u064E \u0671\u0644\u0644\u0651\u064E\u0647\u064F "
                      "\u0623\u064E\u062D\u064E\u062F\u064C", "Say, \"He is Allah, [who is] One", "قل هو الله أحد"},
      {114, 6, 604, "\u0645\u0650\u0646\u064E ", "From among the jinn and mankind", "من الجنة والناس"},
  };
  Database db(FixturePath());
  for (const auto& c : cases) {
    const std::string where = " FROM Table1 WHERE Sura = " + std::to_string(c.sura) + " AND Aya = " + std::to_string(c.aya);
    SCOPED_TRACE(std::to_string(c.sura) + ":" + std::to_string(c.aya));
    EXPECT_EQ(db.Integer("SELECT Page" + where), c.page);
    // rfind with position 0 looks nowhere but at the start, so it gives 0 for a matching beginning
    // and npos otherwise. A NULL or missing verse is read as an empty text and fails the same way.
    EXPECT_EQ(db.Text("SELECT Quran_AR" + where).value_or("").rfind(c.arabicStart, 0), 0u);
    EXPECT_EQ(db.Text("SELECT Quran_en" + where).value_or("").rfind(c.english, 0), 0u);
    EXPECT_EQ(db.Text("SELECT CompleteAya" + where).value_or("").rfind(c.searchText, 0), 0u);
  }
  EXPECT_EQ(db.Text("SELECT suraname_d FROM Table1 WHERE id = 1"), "سورة الفاتحة");
  EXPECT_EQ(db.Text("SELECT SuraName_en FROM Table1 WHERE id = 1"), "Al-Fatihah");
  // The recording's file name is sura and aya, each padded to three digits: 2 and 255 give 002255.
  EXPECT_EQ(db.Text("SELECT sound FROM Table1 WHERE Sura = 2 AND Aya = 255"),
            "http://www.everyayah.com/data/Alafasy_64kbps/002255.mp3");
}

// Decodes the UTF-8 character that starts at i and moves i past it. The text must be well formed
// and i must stand on a lead byte, as neither is checked.
char32_t NextCodePoint(const std::string& s, std::size_t& i) {
  // A plain char may be signed, and bytes from 0x80 up would then compare as negative numbers.
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char lead = byte(i);
  if (lead < 0x80) return s[i++];
  const int extra = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
  // The lead byte keeps fewer data bits the longer the sequence: 5, 4 or 3 for one, two or three
  // further bytes. For U+0628, stored as D8 A8, the lead leaves 0x18; shifted by 6 and joined with
  // 0x28 it gives 0x628.
  char32_t cp = lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) cp = (cp << 6) | (byte(i + k) & 0x3F);
  i += extra + 1;
  return cp;
}

// Hamza and the Arabic letters (U+0621-U+063A, U+0641-U+064A) and single spaces: no vowel, Qur'anic mark,
// tatweel, alef wasla or superscript alef.
TEST(QuranText, SearchTextHasNoDiacritics) {
  Database db(FixturePath());
  for (const auto& text : db.Texts("SELECT CompleteAya FROM Table1")) {
    ASSERT_FALSE(text.empty());
    ASSERT_EQ(text.find("  "), std::string::npos) << text;
    // The loop has no step of its own because NextCodePoint advances i by one to four bytes.
    for (std::size_t i = 0; i < text.size();) {
      const char32_t cp = NextCodePoint(text, i);
      // The gap between the two ranges keeps out tatweel, U+0640.
      const bool letter = (cp >= 0x621 && cp <= 0x63A) || (cp >= 0x641 && cp <= 0x64A);
      ASSERT_TRUE(letter || cp == U' ') << text << " holds U+" << std::hex << static_cast<unsigned>(cp);
    }
  }
}

}  // namespace
}  // namespace data_test
