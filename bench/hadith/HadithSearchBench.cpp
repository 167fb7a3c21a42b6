// The hadith search's two list modes as plain statements would run them (a "like" scan of every table, one grade
// lookup scanning the graded edition for each hit) against the program's (the trigram indexes, each grade looked
// up once a search through its index), on the bench database; the rows must be the same.
// Usage: hadith_search_bench [--benchmark options]; the database is TOVIMO_HADITH_DATABASE, or BUILD_ROOT/bench/
// Tovimo.dll found from TOVIMO_BINARY_DIR (scripts/make-database --bench).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "db/Connection.h"
#include "db/Recordset.h"
#include "hadith/HadithTexts.h"
#include "hadith/search/ListSearch.h"
#include "../NativeBenchDatabase.h"

namespace {

db::Connection& Database() { return NativeBenchDatabase("TOVIMO_HADITH_DATABASE"); }

// A column that is absent and one that is null both read as empty text, so the comparison of the
// rows cannot tell them apart.
std::wstring Cell(const db::Recordset& rows, const wchar_t* column) {
  auto value = rows.Field(column);
  return value && !value->IsNull() ? value->Text() : std::wstring();
}

// Only the word is bound; table and column are joined into the statement, since SQL takes no
// parameter for a name. A % inside the word stays a wildcard, which is how the word "%" finds
// every row whose column is not null.
bool Scan(db::Recordset& rows, const std::wstring& table, const wchar_t* column, const std::wstring& word) {
  return rows.Open(db::Sql(L"select * from " + table + L" where " + column + L" like '%' || ? || '%'").Bind(word),
                   &Database(), db::CursorType::Static, db::LockType::ReadOnly);
}

hadith::HadithResultRows ScannedGradedBooks(const std::wstring& word) {
  hadith::HadithResultRows found;
  db::Recordset rows;
  // The numbers 1 to 14 read c1 to c14 and 15 reads bk, whose rows bring their own source and
  // grade columns. A table that cannot be opened is passed over and adds no rows.
  for (int n = 1; n <= 15; ++n) {
    if (!Scan(rows, n == 15 ? L"bk" : L"c" + std::to_wstring(n), L"nass", word)) continue;
    for (; !rows.Eof(); rows.MoveNext()) {
      if (rows.Field(L"NASS")->IsNull()) continue;
      if (n == 15) {
        found.push_back({Cell(rows, L"NASS"), Cell(rows, L"masdare"), Cell(rows, L"daraja"), Cell(rows, L"nu"),
                         Cell(rows, L"mohadith"), Cell(rows, L"rawi")});
        continue;
      }
      const std::wstring volumePage =
          hadith::kVolumePagePiece + Cell(rows, L"part") + hadith::kPageSeparator + Cell(rows, L"Page");
      // The number depends on the table: volume and page for c1 and c2, nu for c3 and c5, nu
      // followed by volume and page for c4, and nothing from c6 on.
      const std::wstring number = n <= 2 ? volumePage : n == 4 ? Cell(rows, L"nu") + volumePage
                                                      : n == 3 || n == 5 ? Cell(rows, L"nu") : L"";
      found.push_back({Cell(rows, L"NASS"), hadith::kGradedSearchTitles[n - 1], Cell(rows, L"tak"), number, {}, {}});
    }
  }
  return found;
}

hadith::HadithResultRows ScannedNineBooks(const std::wstring& word) {
  const wchar_t* tables[] = {L"b1", L"m1", L"b3", L"b4", L"b5", L"b6", L"c5"};
  const wchar_t* titles[] = {hadith::kTitleB1, hadith::kTitleM1, hadith::kTitleB3, hadith::kTitleB4,
                             hadith::kTitleB5, hadith::kTitleB6, hadith::kTitleB9};
  hadith::HadithResultRows found;
  db::Recordset rows, grade;
  for (int block = 0; block < 7; ++block) {
    if (!Scan(rows, tables[block], block == 6 ? L"nass" : L"taraf", word)) continue;
    for (; !rows.Eof(); rows.MoveNext()) {
      // Only c5 can get here with a null, as it is searched by nass but shown by taraf; elsewhere
      // taraf is the searched column, and a null never matches "like".
      if (rows.Field(L"taraf")->IsNull()) continue;
      hadith::HadithResultRow row{Cell(rows, L"taraf"), titles[block], {}, {}, {}, {}};
      if (block < 2) row.grade = hadith::kSoundGrade;
      if (block == 6) {
        row.grade = Cell(rows, L"tak");
        row.number = Cell(rows, L"nu");
      }
      // Blocks 2 to 5 take their grade from c1 to c4, so b3 (block 2) looks in c1. instr compares
      // literally, so a % in the hadith is no wildcard here. The first row returned gives the
      // grade; with none, it stays empty. The lookup has its own recordset because the outer one
      // is still being walked.
      if (block >= 2 && block < 6 &&
          grade.Open(db::Sql(L"select tak from c" + std::to_wstring(block - 1) + L" where instr(nass, ?) > 0")
                         .Bind(row.text),
                     &Database(), db::CursorType::Keyset, db::LockType::ReadOnly) &&
          !grade.Eof())
        row.grade = Cell(grade, L"tak");
      found.push_back(std::move(row));
    }
  }
  return found;
}

// A word found in a few rows, one in most rows, every row, and two letters (too short for the index).
const wchar_t* const kWords[] = {L"للقياس 1234:", L"رحمة", L"%", L"حج"};

template <class Scanned, class Indexed>
void Compare(benchmark::State& state, Scanned scanned, Indexed indexed) {
  if (!Database().IsOpen()) return state.SkipWithError("no database: run scripts/make-database --bench");
  const std::wstring word = kWords[state.range(0)];
  double scan = 0, program = 0;
  std::size_t hits = 0;
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    const auto byScan = scanned(word);
    const auto t1 = std::chrono::steady_clock::now();
    const auto byProgram = indexed(word, Database());
    const auto t2 = std::chrono::steady_clock::now();
    // Compared after both clocks have stopped. Order counts too, so the scans must visit their
    // tables in the order of the program's results.
    if (byScan != byProgram) return state.SkipWithError("the two searches differ");
    scan += std::chrono::duration<double>(t1 - t0).count();
    program += std::chrono::duration<double>(t2 - t1).count();
    hits = byScan.size();
  }
  state.counters["hits"] = static_cast<double>(hits);
  // Above 1 the program is faster: 2 s of scan against 0.1 s gives 20.
  state.counters["scan/program"] = program > 0 ? scan / program : 0;
}

void BM_GradedBooks(benchmark::State& state) { Compare(state, ScannedGradedBooks, hadith::SearchGradedBooks); }
void BM_NineBooks(benchmark::State& state) { Compare(state, ScannedNineBooks, hadith::SearchNineBooks); }

// The range is the index into kWords, so a word added there is not run until both ranges grow.
BENCHMARK(BM_GradedBooks)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_NineBooks)->DenseRange(0, 3)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
