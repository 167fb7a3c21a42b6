#pragma once

#include <windows.h>
#include <commctrl.h>

#include <string>

namespace tovimo::ui {

// Small images that tree and list views show by index.
class ImageList {
 public:
  ImageList(int width, int height);
  ImageList(const ImageList&) = delete;
  ImageList& operator=(const ImageList&) = delete;
  ~ImageList();

  HIMAGELIST handle() const { return list_; }
  int Count() const;
  // Each returns the new image's index, or -1.
  int AddIcon(HICON icon);
  int AddIconFile(const std::wstring& path);
  int AddBitmapFile(const std::wstring& path);

 private:
  HIMAGELIST list_ = nullptr;
  int width_;
  int height_;
};

}  // namespace tovimo::ui
