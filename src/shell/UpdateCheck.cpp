#include "shell/UpdateCheck.h"

#include <windows.h>
#include <wininet.h>

#include <fstream>
#include <iterator>
#include <utility>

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

// A slow or dead server ends the check as a failure after this long, at each step of the exchange.
constexpr DWORD kConnectTimeoutMs = 10000, kReceiveTimeoutMs = 10000;

// Saves the address's body as `file`; false when nothing usable came back.
bool Download(const std::wstring& address, const wchar_t* file) {
  InternetHandle session(InternetOpenW(tovimo::ui::kApplicationTitle, INTERNET_OPEN_TYPE_PRECONFIG, nullptr, nullptr, 0));
  if (!session.get()) return false;
  for (auto [option, ms] : {std::pair{INTERNET_OPTION_CONNECT_TIMEOUT, kConnectTimeoutMs},
                            std::pair{INTERNET_OPTION_SEND_TIMEOUT, kReceiveTimeoutMs},
                            std::pair{INTERNET_OPTION_RECEIVE_TIMEOUT, kReceiveTimeoutMs}}) {
    DWORD value = ms;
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
  DWORD read = 0;
  while (InternetReadFile(request.get(), buffer, sizeof(buffer), &read) && read > 0)
    out.write(buffer, static_cast<std::streamsize>(read));
  return static_cast<bool>(out);
}

}  // namespace

bool IsOnline() {
  DWORD flags = 0;
  return InternetGetConnectedState(&flags, 0) != FALSE;
}

UpdateResult CheckForUpdateAt(const std::wstring& address) {
  if (!IsOnline()) return {UpdateOutcome::NotOnline, {}};
  if (!Download(address, kVersionFileName)) {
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
