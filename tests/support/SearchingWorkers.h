#pragma once
// Workers each running one search after another on the text database, every search through a read-only connection
// opened for it alone, as the program's searches run (db/ReadAside.h), until they are stopped.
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

class SearchingWorkers {
 public:
  // Returns once every worker has begun its first search.
  SearchingWorkers(std::wstring file, db::Sql search, int workers) : file_(std::move(file)), search_(std::move(search)) {
    for (int w = 0; w < workers; ++w) {
      // Under a heavily loaded Wine a thread sometimes cannot be created at the first attempt.
      for (int attempt = 0;; ++attempt) {
        try {
          threads_.emplace_back([this] { Work(); });
          break;
        } catch (const std::system_error&) {
          if (attempt == 100) {
            Stop();
            throw;
          }
          std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
      }
    }
    while (started_.load() < workers) std::this_thread::yield();
  }
  ~SearchingWorkers() { Stop(); }
  SearchingWorkers(const SearchingWorkers&) = delete;
  SearchingWorkers& operator=(const SearchingWorkers&) = delete;

  // Lets each worker end its search under way and joins them.
  void Stop() {
    stop_ = true;
    for (std::thread& thread : threads_) thread.join();
    threads_.clear();
  }
  // The searches finished so far.
  std::int64_t Finished() const { return finished_.load(); }
  // The longest time a search took to open its connection and begin its read.
  std::chrono::microseconds LongestStart() const { return std::chrono::microseconds(longestStart_.load()); }

 private:
  void Work() {
    started_.fetch_add(1);
    while (!stop_.load()) {
      const auto start = std::chrono::steady_clock::now();
      db::Connection own;
      own.OpenReadOnly(file_);
      db::RowReader rows(own, search_);
      const std::int64_t took =
          std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
      for (std::int64_t longest = longestStart_.load(); took > longest;)
        if (longestStart_.compare_exchange_weak(longest, took)) break;
      while (rows.Next()) {
      }
      finished_.fetch_add(1);
    }
  }

  const std::wstring file_;
  const db::Sql search_;
  std::atomic<bool> stop_{false};
  std::atomic<int> started_{0};
  std::atomic<std::int64_t> finished_{0};
  std::atomic<std::int64_t> longestStart_{0};  // microseconds
  std::vector<std::thread> threads_;
};

}  // namespace support
