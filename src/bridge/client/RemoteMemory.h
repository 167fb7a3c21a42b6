#pragma once
// Memory of the process that owns a window of the chat client: the client's list view and rich-edit boxes answer
// messages whose records and buffers must lie in their own process.
#include <windows.h>

namespace bridge {

// The process that owns window, opened for memory operations, reading and writing; no handle when it cannot be.
class RemoteProcess {
 public:
  explicit RemoteProcess(HWND window);
  ~RemoteProcess();
  RemoteProcess(const RemoteProcess&) = delete;
  RemoteProcess& operator=(const RemoteProcess&) = delete;
  HANDLE handle() const { return handle_; }

 private:
  HANDLE handle_ = nullptr;
};

// A block of committed read-write memory in another process, released with the object.
class RemoteBlock {
 public:
  RemoteBlock(HANDLE process, SIZE_T size);
  ~RemoteBlock();
  RemoteBlock(const RemoteBlock&) = delete;
  RemoteBlock& operator=(const RemoteBlock&) = delete;
  void* address() const { return address_; }
  bool Write(const void* data, SIZE_T size, SIZE_T offset = 0) const;
  bool Read(void* data, SIZE_T size, SIZE_T offset = 0) const;

 private:
  HANDLE process_;
  void* address_;
};

}  // namespace bridge
