#include "shell/UpdateCheck.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <mutex>

#include "shell/ShellTexts.h"
#include "ui/ApplicationTitle.h"

namespace shell {
namespace {

class InternetHandle {
 public:
  explicit InternetHandle(HINTERNET handle) : handle_(handle) {}
  ~InternetHandle() {
    if (handle_) InternetCloseHandle(handle_);
  }
  InternetHandle(const InternetHandle&) = delete;
  InternetHandle& operator=(const InternetHandle&) = delete;
  HINTERNET get() const { return handle_; }

 private:
  HINTERNET handle_;
};

// A slow or dead server ends a step of the exchange after this long (sooner when the check has less time left).
constexpr DWORD kStepTimeoutMs = 10000;

// How long a check has left of its time.
class Deadline {
 public:
  explicit Deadline(DWORD milliseconds) : start_(GetTickCount()), milliseconds_(milliseconds) {}
  DWORD Left() const {
    const DWORD used = GetTickCount() - start_;
    return used >= milliseconds_ ? 0 : milliseconds_ - used;
  }

 private:
  DWORD start_, milliseconds_;
};

// Two checks never share the version file, also when the window let go of the first one. Never destroyed: a
// worker that was let go may still hold it while the program ends.
std::timed_mutex& VersionFileLock() {
  static auto* lock = new std::timed_mutex;
  return *lock;
}

// Saves the address's body as `file`; false when nothing usable came back in time.
bool Download(const std::wstring& address, const wchar_t* file, const Deadline& deadline) {
  InternetHandle session(InternetOpenW(tovimo::ui::kApplicationTitle, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session.get()) return false;
  const DWORD stepMs = std::max<DWORD>(1, std::min(kStepTimeoutMs, deadline.Left()));
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    DWORD value = stepMs;
    InternetSetOptionW(session.get(), option, &value, sizeof(value));
  }
  InternetHandle request(InternetOpenUrlW(session.get(), address.c_str(), nullptr, 0,
                                          INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                              INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_UI,
                                          0));
  if (!request.get()) return false;
  DWORD status = 0, size = sizeof(status);
  if (HttpQueryInfoW(request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) &&
      status != 200)
    return false;
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  char buffer[4096];
  std::size_t total = 0;
  // Only what has arrived is read, so that the time left is looked at between pieces however slowly they come.
  for (;;) {
    DWORD available = 0, read = 0;
    if (!InternetQueryDataAvailable(request.get(), &available, 0, 0)) return false;
    if (available == 0) break;
    if (!InternetReadFile(request.get(), buffer, std::min<DWORD>(available, sizeof(buffer)), &read) || read == 0)
      return false;
    total += read;
    if (total > kVersionFileLimit || deadline.Left() == 0) return false;
    out.write(buffer, static_cast<std::streamsize>(read));
  }
  return static_cast<bool>(out) && deadline.Left() > 0;
}

}  // namespace

bool IsOnline() {
  DWORD flags = 0;
  return InternetGetConnectedState(&flags, 0) != FALSE;
}

UpdateResult CheckForUpdateAt(const std::wstring& address, DWORD deadlineMs) {
  const Deadline deadline(deadlineMs);
  if (!IsOnline()) return {UpdateOutcome::NotOnline, {}};
  std::unique_lock<std::timed_mutex> sole(VersionFileLock(), std::chrono::milliseconds(deadline.Left()));
  if (!sole.owns_lock()) return {UpdateOutcome::Failed, {}};
  if (!Download(address, kVersionFileName, deadline)) {
    DeleteFileW(kVersionFileName);
    return {UpdateOutcome::Failed, {}};
  }
  std::string bytes;
  {
    std::ifstream in(kVersionFileName, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  DeleteFileW(kVersionFileName);
  VersionFile file = ParseVersionFile(bytes);
  auto newer = IsNewerVersion(file.version, kCurrentVersion);
  if (!newer) return {UpdateOutcome::Failed, file};
  return {*newer ? UpdateOutcome::Newer : UpdateOutcome::Latest, file};
}

}  // namespace shell
