/*
 * Makes a 32-bit masked image list with room for 8 images, growing by 8, and destroys it with the
 * object.
 */
#include "ui/ImageList.h"

#include "ui/UiInit.h"

namespace tovimo::ui {

ImageList::ImageList(int width, int height) {
  InitUi();
  list_ = ImageList_Create(width, height, ILC_COLOR32 | ILC_MASK, 8, 8);
}

ImageList::~ImageList() {
  if (list_) ImageList_Destroy(list_);
}

int ImageList::Count() const { return list_ ? ImageList_GetImageCount(list_) : 0; }

}  // namespace tovimo::ui
