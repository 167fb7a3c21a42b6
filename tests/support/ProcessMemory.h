#pragma once
// The memory this process holds, for the tests and benches built both natively and for Windows: the private memory
// it committed under Windows (Wine leaves PrivateUsage at 0; the page-file usage is the same memory), the resident
// set natively.
#include <cstddef>

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>

#include <algorithm>
#else
#include <unistd.h>

#include <fstream>
#endif

namespace support {

inline std::size_t ProcessMemoryBytes() {
#ifdef _WIN32
  PROCESS_MEMORY_COUNTERS_EX counters{};
  counters.cb = sizeof counters;
  GetProcessMemoryInfo(GetCurrentProcess(), reinterpret_cast<PROCESS_MEMORY_COUNTERS*>(&counters), sizeof counters);
  return std::max(counters.PrivateUsage, counters.PagefileUsage);
#else
  std::size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
#endif
}

}  // namespace support
