// Stands in for the outside converter (built as avformat.dll). It takes "-i <source>" and the destination as
// its last argument, logs every argument to "<source>.args" (UTF-8, one per line) and its process id to
// "<source>.pid", and follows the orders
// written in the source file, one "name=value" a line:
//   exit=N      the exit code (0)
//   silence=MS  wait that long before the rest of the output
//   output=N    write N bytes of progress lines after the silence
//   write=0     leave the destination alone (else the source is copied to it)
//   forever=1   never end by itself
// It prints ffmpeg-like progress lines ("size= ... time=... bitrate=...\r") on standard error.
#include <windows.h>
#include <shellapi.h>

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

namespace {

std::string Utf8(const std::wstring& text) {
  const int size = WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                       nullptr);
  std::string out(static_cast<std::size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.c_str(), static_cast<int>(text.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::map<std::string, long> ReadOrders(const std::wstring& source) {
  std::map<std::string, long> orders{{"exit", 0}, {"silence", 0}, {"output", 0}, {"write", 1}, {"forever", 0}};
  std::ifstream file(source.c_str(), std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    orders[line.substr(0, equals)] = std::strtol(line.c_str() + equals + 1, nullptr, 10);
  }
  return orders;
}

std::string ProgressLine(int step) {
  char line[128];
  std::snprintf(line, sizeof line, "size=%8d kB time=00:00:%02d.%02d bitrate= 128.0kbits/s speed=1.0x    \r",
                step * 16, step / 100 % 60, step % 100);
  return line;
}

// Progress lines, up to 64 KB to a write. False once nobody reads the output any more.
bool WriteProgress(HANDLE out, long bytes) {
  std::string block;
  for (int step = 1; bytes > 0; ++step) {
    std::string line = ProgressLine(step);
    if (static_cast<long>(line.size()) > bytes) line.resize(static_cast<std::size_t>(bytes));
    block += line;
    bytes -= static_cast<long>(line.size());
    if (block.size() < 65536 && bytes > 0) continue;
    DWORD written = 0;
    if (!WriteFile(out, block.data(), static_cast<DWORD>(block.size()), &written, nullptr)) return false;
    block.clear();
  }
  return true;
}

}  // namespace

int wmain() {
  int count = 0;
  wchar_t** args = CommandLineToArgvW(GetCommandLineW(), &count);
  if (!args) return 90;
  std::wstring source, destination;
  for (int i = 1; i + 1 < count; ++i)
    if (std::wstring(args[i]) == L"-i") source = args[i + 1];
  if (count > 3) destination = args[count - 1];
  if (source.empty()) return 91;

  std::ofstream log((source + L".args").c_str(), std::ios::binary | std::ios::trunc);
  for (int i = 0; i < count; ++i) log << Utf8(args[i]) << '\n';
  log.close();
  std::ofstream((source + L".pid").c_str(), std::ios::trunc) << GetCurrentProcessId();

  const auto orders = ReadOrders(source);
  HANDLE err = GetStdHandle(STD_ERROR_HANDLE);
  WriteProgress(err, static_cast<long>(ProgressLine(0).size()));
  Sleep(static_cast<DWORD>(orders.at("silence")));
  if (!WriteProgress(err, orders.at("output"))) return 92;
  while (orders.at("forever")) {
    Sleep(200);
    if (!WriteProgress(err, 1)) return 93;
  }
  if (orders.at("write") && !destination.empty() && !CopyFileW(source.c_str(), destination.c_str(), FALSE))
    return 94;
  return static_cast<int>(orders.at("exit"));
}
