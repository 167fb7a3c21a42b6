#pragma once
// The window's writes beside searches on workers, on the program's own database layer: the window's connection
// writes while each worker runs one search after another, every search through a read-only connection opened for
// it alone, as the program's searches are run (db/ReadAside.h). Tells how many writes the database refused, how
// long the longest write kept the window's thread and how long the connection waited for a lock at most.
#include <sqlite3.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "db/Connection.h"
#include "db/RowReader.h"

namespace support {

struct WriteProbe {
  int writes = 0;
  int refused = 0;
  std::int64_t searches = 0;  // searches the workers finished meanwhile
  std::chrono::microseconds longestWrite{0};
  std::chrono::microseconds longestWait{0};  // the window's connection's longest wait for a lock since its open
};

// Writes `writes` times into a table of the probe's own (an insert, an update of that row, its delete, in turn)
// while `workers` workers search with `search`. The writes start once every worker has begun its first search.
inline WriteProbe WriteBesideSearches(db::Connection& window, const db::Sql& search, int workers, int writes) {
  WriteProbe probe;
  if (!window.Execute(db::Sql(L"create table if not exists WriteProbe (id integer primary key, note text)")))
    return probe;
  std::atomic<bool> stop{false};
  std::atomic<int> started{0};
  std::atomic<std::int64_t> searched{0};
  // Whatever happens, the workers are stopped and joined before the probe returns.
  struct Workers {
    std::atomic<bool>& stop;
    std::vector<std::thread> threads;
    ~Workers() {
      stop = true;
      for (std::thread& thread : threads) thread.join();
    }
  } pool{stop, {}};
  auto work = [&, file = window.File()] {
    started.fetch_add(1);
    while (!stop.load()) {
      db::Connection own;
      own.OpenReadOnly(file);
      db::RowReader rows(own, search);
      while (rows.Next()) {
      }
      searched.fetch_add(1);
    }
  };
  for (int w = 0; w < workers; ++w) {
    // Under a heavily loaded Wine a thread sometimes cannot be created at the first attempt.
    for (int attempt = 0;; ++attempt) {
      try {
        pool.threads.emplace_back(work);
        break;
      } catch (const std::system_error&) {
        if (attempt == 100) throw;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
      }
    }
  }
  while (started.load() < workers) std::this_thread::yield();
  std::int64_t id = 0;
  for (int k = 0; k < writes; ++k) {
    db::Sql write = k % 3 == 0   ? db::Query(L"insert into WriteProbe (note) values (?)", std::to_wstring(k))
                    : k % 3 == 1 ? db::Query(L"update WriteProbe set note = ? where id = ?", std::to_wstring(k), id)
                                 : db::Query(L"delete from WriteProbe where id = ?", id);
    const auto start = std::chrono::steady_clock::now();
    const bool stored = window.Execute(write);
    const auto took = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start);
    if (k % 3 == 0) id = stored ? sqlite3_last_insert_rowid(window.Handle()) : -1;
    ++probe.writes;
    if (!stored) ++probe.refused;
    if (took > probe.longestWrite) probe.longestWrite = took;
  }
  stop = true;
  for (std::thread& thread : pool.threads) thread.join();
  pool.threads.clear();
  probe.searches = searched.load();
  probe.longestWait = window.LongestLockWait();
  return probe;
}

}  // namespace support
