#include "media/converter/PipedProcess.h"

#include <vector>

namespace media {
namespace {

// Large enough that a chatty converter rarely waits for the next tick to make room.
constexpr DWORD kPipeSize = 1 << 20;
constexpr DWORD kTerminatedExitCode = 1;
constexpr ULONGLONG kDrainBudgetMs = 40;

void CloseIfOpen(HANDLE& handle) {
  if (handle) CloseHandle(handle);
  handle = nullptr;
}

}  // namespace

PipedProcess::~PipedProcess() {
  if (Active()) Terminate();
  Close();
}

bool PipedProcess::Start(const std::wstring& executable, const std::wstring& commandLine) {
  if (Active()) return false;
  SECURITY_ATTRIBUTES security{sizeof(security), nullptr, TRUE};
  HANDLE write = nullptr;
  if (!CreatePipe(&read_, &write, &security, kPipeSize)) {
    read_ = nullptr;
    return false;
  }
  // Only the write end goes to the child.
  SetHandleInformation(read_, HANDLE_FLAG_INHERIT, 0);

  STARTUPINFOW startup{};
  startup.cb = sizeof(startup);
  startup.dwFlags = STARTF_USESHOWWINDOW | STARTF_USESTDHANDLES;
  startup.wShowWindow = SW_HIDE;
  startup.hStdOutput = write;
  startup.hStdError = write;
  PROCESS_INFORMATION child{};
  std::vector<wchar_t> line(commandLine.begin(), commandLine.end());
  line.push_back(L'\0');
  const BOOL started = CreateProcessW(executable.c_str(), line.data(), nullptr, nullptr, TRUE,
                                      NORMAL_PRIORITY_CLASS | CREATE_NO_WINDOW, nullptr, nullptr, &startup, &child);
  // The child holds its own copy: once it has ended the pipe breaks.
  CloseHandle(write);
  if (!started || !child.hProcess) {
    if (started) CloseIfOpen(child.hThread);
    CloseIfOpen(read_);
    return false;
  }
  process_ = child.hProcess;
  thread_ = child.hThread;
  broken_ = false;
  bytesRead_ = 0;
  return true;
}

bool PipedProcess::Drain() {
  if (!Active()) return true;
  static thread_local std::vector<char> buffer(64 * 1024);
  // What the child writes while this runs is read too, within a budget that keeps the windows answering.
  const ULONGLONG end = GetTickCount64() + kDrainBudgetMs;
  DWORD available = 0;
  while (!broken_ && GetTickCount64() < end) {
    if (!PeekNamedPipe(read_, nullptr, 0, nullptr, &available, nullptr)) {
      broken_ = true;
      break;
    }
    if (available == 0) break;
    DWORD got = 0;
    const DWORD wanted = available < buffer.size() ? available : static_cast<DWORD>(buffer.size());
    if (!ReadFile(read_, buffer.data(), wanted, &got, nullptr) || got == 0) {
      broken_ = true;
      break;
    }
    bytesRead_ += got;
  }
  return broken_ && WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
}

void PipedProcess::Terminate() {
  if (process_) TerminateProcess(process_, kTerminatedExitCode);
}

DWORD PipedProcess::ExitCode() const {
  DWORD code = 0;
  if (!process_ || !GetExitCodeProcess(process_, &code)) return 0;
  return code;
}

void PipedProcess::Close() {
  CloseIfOpen(read_);
  CloseIfOpen(thread_);
  CloseIfOpen(process_);
  broken_ = false;
}

}  // namespace media
