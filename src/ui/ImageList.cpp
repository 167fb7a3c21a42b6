#include "ui/ImageList.h"

#include "ui/UiInit.h"

namespace tovimo::ui {

ImageList::ImageList(int width, int height) : width_(width), height_(height) {
  InitUi();
  list_ = ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 8, 8);
}

ImageList::~ImageList() {
  if (list_) ImageList_Destroy(list_);
}

int ImageList::Count() const { return list_ ? ImageList_GetImageCount(list_) : 0; }

int ImageList::AddIcon(HICON icon) { return list_ && icon ? ImageList_AddIcon(list_, icon) : -1; }

int ImageList::AddIconFile(const std::wstring& path) {
  auto icon = static_cast<HICON>(LoadImageW(nullptr, path.c_str(), IMAGE_ICON, width_, height_, LR_LOADFROMFILE));
  if (!icon) return -1;
  int index = AddIcon(icon);
  DestroyIcon(icon);
  return index;
}

int ImageList::AddBitmapFile(const std::wstring& path) {
  auto bitmap = static_cast<HBITMAP>(
      LoadImageW(nullptr, path.c_str(), IMAGE_BITMAP, width_, height_, LR_LOADFROMFILE | LR_CREATEDIBSECTION));
  if (!bitmap || !list_) return -1;
  int index = ImageList_Add(list_, bitmap, nullptr);
  DeleteObject(bitmap);
  return index;
}

}  // namespace tovimo::ui
