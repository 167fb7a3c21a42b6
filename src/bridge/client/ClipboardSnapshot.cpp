/*
 * Copies the clipboard's contents into memory the snapshot owns and later writes them back. Take
 * opens the clipboard, duplicates each format it can and closes it; Restore empties the clipboard
 * and hands the copies over. Memory blocks are kept as bytes, bitmaps and enhanced metafiles as
 * duplicated handles that Release deletes unless the clipboard accepted them. taken_ tells a
 * clipboard that was read and found empty from one that could not be opened.
 */
#include "bridge/client/ClipboardSnapshot.h"

#include <cstring>
#include <utility>

namespace bridge {
namespace {

// The clipboard belongs to one window at a time and another program may hold it for a moment.
bool OpenClipboardSoon(HWND owner) {
  // Ten tries with 10 ms sleeps: a clipboard that stays held blocks the caller for about 100 ms.
  for (int attempt = 0; attempt < 10; ++attempt) {
    if (OpenClipboard(owner)) return true;
    Sleep(10);
  }
  return false;
}

// A window of our own to own the clipboard: restoring needs an owner, or SetClipboardData fails.
HWND ClipboardOwner() {
  // A message-only window, created at the first call and reused by later ones.
  static HWND owner = CreateWindowExW(0, L"STATIC", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr,
                                      GetModuleHandleW(nullptr), nullptr);
  return owner;
}

// These handles are not global memory, so GlobalSize and GlobalLock cannot copy them.
bool IsGdiHandleFormat(UINT format) { return format == CF_BITMAP || format == CF_ENHMETAFILE; }

bool CannotBeCopied(UINT format) {
  return format == CF_METAFILEPICT || format == CF_PALETTE || format == CF_OWNERDISPLAY ||
         format == CF_DSPBITMAP || format == CF_DSPMETAFILEPICT || format == CF_DSPENHMETAFILE ||
         (format >= CF_PRIVATEFIRST && format <= CF_PRIVATELAST) ||
         (format >= CF_GDIOBJFIRST && format <= CF_GDIOBJLAST);
}

HANDLE CopyGdiHandle(UINT format, HANDLE handle) {
  if (format == CF_BITMAP) return CopyImage(handle, IMAGE_BITMAP, 0, 0, 0);
  return CopyEnhMetaFileW(static_cast<HENHMETAFILE>(handle), nullptr);
}

void DeleteGdiHandle(UINT format, HANDLE handle) {
  if (!handle) return;
  if (format == CF_BITMAP) {
    DeleteObject(handle);
  } else {
    DeleteEnhMetaFile(static_cast<HENHMETAFILE>(handle));
  }
}

}  // namespace

ClipboardSnapshot ClipboardSnapshot::Take() {
  ClipboardSnapshot snapshot;
  if (!OpenClipboardSoon(ClipboardOwner())) return snapshot;
  snapshot.taken_ = true;
  for (UINT format = EnumClipboardFormats(0); format; format = EnumClipboardFormats(format)) {
    if (CannotBeCopied(format)) continue;
    // The handle still belongs to the clipboard and must not be freed or kept past CloseClipboard,
    // hence the copies below.
    HANDLE data = GetClipboardData(format);
    if (!data) continue;
    if (IsGdiHandleFormat(format)) {
      if (HANDLE copy = CopyGdiHandle(format, data)) snapshot.formats_.push_back({format, {}, copy});
      continue;
    }
    const SIZE_T size = GlobalSize(data);
    const void* bytes = size ? GlobalLock(data) : nullptr;
    if (!bytes) continue;
    Format kept{format, std::vector<unsigned char>(size)};
    std::memcpy(kept.bytes.data(), bytes, size);
    GlobalUnlock(data);
    snapshot.formats_.push_back(std::move(kept));
  }
  CloseClipboard();
  return snapshot;
}

bool ClipboardSnapshot::Restore() {
  // A snapshot never taken must stop here: going on would empty a clipboard whose contents were
  // not saved.
  if (!taken_ || !OpenClipboardSoon(ClipboardOwner())) return false;
  EmptyClipboard();
  for (Format& kept : formats_) {
    if (kept.handle) {
      // The clipboard owns a handle it accepted.
      if (SetClipboardData(kept.format, kept.handle)) kept.handle = nullptr;
      continue;
    }
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, kept.bytes.size());
    void* bytes = block ? GlobalLock(block) : nullptr;
    if (!bytes) {
      if (block) GlobalFree(block);
      continue;
    }
    std::memcpy(bytes, kept.bytes.data(), kept.bytes.size());
    GlobalUnlock(block);
    // An accepted block belongs to the system; only a refused one is freed here.
    if (!SetClipboardData(kept.format, block)) GlobalFree(block);
  }
  CloseClipboard();
  return true;
}

ClipboardSnapshot::ClipboardSnapshot(ClipboardSnapshot&& other) noexcept
    : formats_(std::move(other.formats_)), taken_(std::exchange(other.taken_, false)) {
  // The source must keep no handles, or both destructors would delete the same ones.
  other.formats_.clear();
}

ClipboardSnapshot& ClipboardSnapshot::operator=(ClipboardSnapshot&& other) noexcept {
  if (this != &other) {
    // Handles already held are deleted first, since replacing the vector would not free them.
    Release();
    formats_ = std::move(other.formats_);
    other.formats_.clear();
    taken_ = std::exchange(other.taken_, false);
  }
  return *this;
}

ClipboardSnapshot::~ClipboardSnapshot() { Release(); }

void ClipboardSnapshot::Release() {
  for (Format& kept : formats_) DeleteGdiHandle(kept.format, std::exchange(kept.handle, nullptr));
  formats_.clear();
}

}  // namespace bridge
