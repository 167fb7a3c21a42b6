#pragma once
// What the user had copied, kept while a post borrows the clipboard to move their draft out of the room's input
// box and back.
#include <windows.h>

#include <vector>

namespace bridge {

class ClipboardSnapshot {
 public:
  // Copies every format the clipboard holds that can be copied: memory blocks (texts, pictures as DIB, files,
  // registered formats), bitmaps and enhanced metafiles. Formats that only name a handle of the owner's own
  // (palettes, owner display, private and GDI-object ranges, old metafiles) are left out.
  static ClipboardSnapshot Take();
  ClipboardSnapshot() = default;
  ClipboardSnapshot(ClipboardSnapshot&& other) noexcept;
  ClipboardSnapshot& operator=(ClipboardSnapshot&& other) noexcept;
  ClipboardSnapshot(const ClipboardSnapshot&) = delete;
  ClipboardSnapshot& operator=(const ClipboardSnapshot&) = delete;
  ~ClipboardSnapshot();

  // Puts the kept formats back (an empty clipboard stays empty). False when the clipboard could not be opened.
  bool Restore();
  bool taken() const { return taken_; }

 private:
  struct Format {
    UINT format;
    std::vector<unsigned char> bytes;  // a memory block's contents
    HANDLE handle = nullptr;           // a copied bitmap or enhanced metafile, owned until handed back
  };
  void Release();

  std::vector<Format> formats_;
  bool taken_ = false;
};

}  // namespace bridge
