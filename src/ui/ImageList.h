#pragma once

#include <windows.h>
#include <commctrl.h>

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

 private:
  HIMAGELIST list_ = nullptr;
};

}  // namespace tovimo::ui
