#include <chrono>
#include <cstdio>
#include <ctime>

#include "log/LogPlatform.h"

namespace tovimo::log {

LocalTime LocalTimeNow() {
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto milliseconds =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec,
          static_cast<int>(milliseconds)};
}

// Natively only the tests name a folder.
std::filesystem::path DefaultLogFolder() { return {}; }

// The native flavour runs only tests, whose output stands in for the debugger's.
void ToDebugger(std::string_view line) noexcept { std::fwrite(line.data(), 1, line.size(), stderr); }

}  // namespace tovimo::log
