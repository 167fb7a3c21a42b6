#include "shell/UpdateCheck.h"

#include <windows.h>
#include <wininet.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <string>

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

// Checks in this process store their version files one at a time: a worker that was let go may reach its file
// while a later check does. Held only while a file is written and read back. Never destroyed: a let-go worker
// may still take it while the program ends.
std::mutex& VersionFileLock() {
  static auto* lock = new std::mutex;
  return *lock;
}

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

// The address's body; empty when nothing usable came back in time.
std::optional<std::string> Download(const std::wstring& address, const Deadline& deadline) {
  InternetHandle session(InternetOpenW(tovimo::ui::kApplicationTitle, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session.get()) return std::nullopt;
  const DWORD stepMs = std::max<DWORD>(1, std::min(kStepTimeoutMs, deadline.Left()));
  for (DWORD option : {INTERNET_OPTION_CONNECT_TIMEOUT, INTERNET_OPTION_SEND_TIMEOUT, INTERNET_OPTION_RECEIVE_TIMEOUT}) {
    DWORD value = stepMs;
    InternetSetOptionW(session.get(), option, &value, sizeof(value));
  }
  InternetHandle request(InternetOpenUrlW(session.get(), address.c_str(), nullptr, 0,
                                          INTERNET_FLAG_RELOAD | INTERNET_FLAG_NO_CACHE_WRITE |
                                              INTERNET_FLAG_PRAGMA_NOCACHE | INTERNET_FLAG_NO_UI,
                                          0));
  if (!request.get()) return std::nullopt;
  DWORD status = 0, size = sizeof(status);
  if (HttpQueryInfoW(request.get(), HTTP_QUERY_STATUS_CODE | HTTP_QUERY_FLAG_NUMBER, &status, &size, nullptr) &&
      status != 200)
    return std::nullopt;
  std::string body;
  char buffer[4096];
  // Only what has arrived is read, so that the time left is looked at between pieces however slowly they come.
  for (;;) {
    DWORD available = 0, read = 0;
    if (!InternetQueryDataAvailable(request.get(), &available, 0, 0)) return std::nullopt;
    if (available == 0) break;
    if (!InternetReadFile(request.get(), buffer, std::min<DWORD>(available, sizeof(buffer)), &read) || read == 0)
      return std::nullopt;
    if (body.size() + read > kVersionFileLimit || deadline.Left() == 0) return std::nullopt;
    body.append(buffer, read);
  }
  if (deadline.Left() == 0) return std::nullopt;
  return body;
}

// The version file as read back from the folder, or the local reason it could not be stored there.
struct StoredFile {
  std::optional<std::string> text;
  UpdateOutcome failure = UpdateOutcome::FolderNotWritable;
};

// Stores the body as the version file in `folder` and reads it back. The file is made new, shared with no one, and
// goes when its handle is closed, also when the program ends meanwhile: the check never opens, overwrites or
// deletes a file it did not make, and leaves none behind. Checks of this process wait for each other here, so a
// file of that name that is there already was left by a power loss or is another program's.
StoredFile StoreAndReadBack(const std::wstring& folder, const std::string& body) {
  const std::lock_guard<std::mutex> sole(VersionFileLock());
  const std::wstring path = folder + L"\\" + kVersionFileName;
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                              FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr));
  if (file.get() == INVALID_HANDLE_VALUE) {
    // Another program's file about to go may refuse access rather than say it exists: what is there decides.
    const bool there = GetLastError() == ERROR_FILE_EXISTS || GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES;
    return {std::nullopt, there ? UpdateOutcome::VersionFileInTheWay : UpdateOutcome::FolderNotWritable};
  }
  DWORD written = 0;
  if (!WriteFile(file.get(), body.data(), static_cast<DWORD>(body.size()), &written, nullptr) || written != body.size())
    return {};
  if (SetFilePointer(file.get(), 0, nullptr, FILE_BEGIN) == INVALID_SET_FILE_POINTER) return {};
  std::string stored(body.size(), '\0');
  DWORD read = 0;
  if (!ReadFile(file.get(), stored.data(), static_cast<DWORD>(stored.size()), &read, nullptr) || read != stored.size())
    return {};
  return {std::move(stored)};
}

}  // namespace

bool IsOnline() {
  DWORD flags = 0;
  return InternetGetConnectedState(&flags, 0) != FALSE;
}

UpdateResult CheckForUpdateAt(const std::wstring& address, const std::wstring& folder, DWORD deadlineMs) {
  const Deadline deadline(deadlineMs);
  if (!IsOnline()) return {UpdateOutcome::NotOnline, {}};
  const auto body = Download(address, deadline);
  if (!body) return {UpdateOutcome::ServerProblem, {}};
  const StoredFile stored = StoreAndReadBack(folder, *body);
  if (!stored.text) return {stored.failure, {}};
  VersionFile file = ParseVersionFile(*stored.text);
  auto newer = IsNewerVersion(file.version, kCurrentVersion);
  if (!newer) return {UpdateOutcome::ServerProblem, file};
  return {*newer ? UpdateOutcome::Newer : UpdateOutcome::Latest, file};
}

}  // namespace shell
