#pragma once
// The window's writes beside searches on workers, on the program's own database layer: the window's connection
// writes while each worker runs one search after another, every search through a read-only connection opened for
// it alone, as the program's searches are run (db/ReadAside.h). Tells how many writes the database refused, how
// long the longest write kept the window's thread and how long the connection waited for a lock at most.
#include <sqlite3.h>

#include <chrono>
#include <cstdint>
#include <string>

#include "db/Connection.h"
#include "support/SearchingWorkers.h"

namespace support {

struct WriteProbe {
  int writes = 0;
  int refused = 0;
  std::int64_t searches = 0;  // searches the workers finished meanwhile
  std::chrono::microseconds longestWrite{0};
  std::chrono::microseconds longestWait{0};  // the window's connection's longest wait for a lock since its open
};

// The probe's writes go into a table of its own.
inline bool MakeProbeTable(db::Connection& window) {
  return window.Execute(db::Sql(L"create table if not exists WriteProbe (id integer primary key, note text)"));
}

// The k-th write of the probe: an insert, an update of that row, its delete, in turn; `row` carries the row from the
// insert to the two writes after it.
inline bool ProbeWrite(db::Connection& window, int k, std::int64_t& row) {
  db::Sql write = k % 3 == 0   ? db::Query(L"insert into WriteProbe (note) values (?)", std::to_wstring(k))
                  : k % 3 == 1 ? db::Query(L"update WriteProbe set note = ? where id = ?", std::to_wstring(k), row)
                               : db::Query(L"delete from WriteProbe where id = ?", row);
  const bool stored = window.Execute(write);
  if (k % 3 == 0) row = stored ? sqlite3_last_insert_rowid(window.Handle()) : -1;
  return stored;
}

// Writes `writes` times with ProbeWrite while `workers` workers search with `search`. The writes start once every
// worker has begun its first search.
inline WriteProbe WriteBesideSearches(db::Connection& window, const db::Sql& search, int workers, int writes) {
  WriteProbe probe;
  if (!MakeProbeTable(window)) return probe;
  SearchingWorkers searching(window.File(), search, workers);
  std::int64_t row = 0;
  for (int k = 0; k < writes; ++k) {
    const auto start = std::chrono::steady_clock::now();
    const bool stored = ProbeWrite(window, k, row);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    ++probe.writes;
    if (!stored) ++probe.refused;
    if (took > probe.longestWrite) probe.longestWrite = took;
  }
  searching.Stop();
  probe.searches = searching.Finished();
  probe.longestWait = window.LongestLockWait();
  return probe;
}

}  // namespace support
