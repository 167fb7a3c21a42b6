#pragma once
// The pictures of the main window's trees, drawn here: picture 1 (index 0) a root, 2 (index 1) a leaf, 3 (index 2) a
// kitab or other inner node.
#include "ui/ImageList.h"

namespace tovimo::ui {

class TreeImages : public ImageList {
 public:
  enum Picture { kRoot = 0, kLeaf = 1, kKitab = 2 };
  TreeImages();
};

}  // namespace tovimo::ui
