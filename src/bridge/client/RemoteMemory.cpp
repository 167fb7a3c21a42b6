/*
 * Opens the process behind a window and manages memory blocks inside it, releasing both in
 * destructors. A block borrows the process handle without owning it, so the RemoteProcess must
 * outlive its blocks; declaring it first ensures that.
 */
#include "bridge/client/RemoteMemory.h"

namespace bridge {

namespace {
constexpr DWORD kProcessAccess = PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE;
}  // namespace

RemoteProcess::RemoteProcess(HWND window) {
  DWORD id = 0;
  if (window) GetWindowThreadProcessId(window, &id);
  // The id stays 0 for a null or dead window, and handle_ then stays null.
  if (id) handle_ = OpenProcess(kProcessAccess, FALSE, id);
}

RemoteProcess::~RemoteProcess() {
  if (handle_) CloseHandle(handle_);
}

RemoteBlock::RemoteBlock(HANDLE process, SIZE_T size)
    : process_(process),
      address_(process ? VirtualAllocEx(process, nullptr, size, MEM_COMMIT | MEM_RESERVE, PAGE_READWRITE) : nullptr) {}

RemoteBlock::~RemoteBlock() {
  // MEM_RELEASE requires size 0 and frees the whole reservation.
  if (address_) VirtualFreeEx(process_, address_, 0, MEM_RELEASE);
}

// A block that was never allocated answers false here, as a failed copy does.
bool RemoteBlock::Write(const void* data, SIZE_T size, SIZE_T offset) const {
  return address_ && WriteProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr) != 0;
}

bool RemoteBlock::Read(void* data, SIZE_T size, SIZE_T offset) const {
  return address_ && ReadProcessMemory(process_, static_cast<char*>(address_) + offset, data, size, nullptr) != 0;
}

}  // namespace bridge
