#pragma once
// A hidden child process whose standard output and error go into a pipe that only this side reads. The pipe
// is drained without waiting, so a silent child never holds up the caller.
#include <windows.h>

#include <cstddef>
#include <string>

namespace media {

class PipedProcess {
 public:
  PipedProcess() = default;
  PipedProcess(const PipedProcess&) = delete;
  PipedProcess& operator=(const PipedProcess&) = delete;
  // A child still running is ended: nobody would drain its pipe any more.
  ~PipedProcess();

  // Starts the executable at its full path with the command line; false when the pipe or the process could
  // not be made, or the process came without a handle. One child at a time.
  bool Start(const std::wstring& executable, const std::wstring& commandLine);
  // True from a successful Start until Close.
  bool Active() const { return process_ != nullptr; }

  // Reads everything the pipe reports at this moment; true once the pipe is broken and the child has ended.
  bool Drain();
  // Bytes read from the pipe since Start.
  std::size_t BytesRead() const { return bytesRead_; }
  // Ends the child by its handle.
  void Terminate();
  DWORD ExitCode() const;
  // Closes the pipe and the child's handles.
  void Close();

 private:
  HANDLE read_ = nullptr;
  HANDLE process_ = nullptr;
  HANDLE thread_ = nullptr;
  bool broken_ = false;
  std::size_t bytesRead_ = 0;
};

}  // namespace media
