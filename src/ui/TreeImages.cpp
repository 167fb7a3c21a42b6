#include "ui/TreeImages.h"

#include <initializer_list>

#include "ui/DrawnPicture.h"

namespace tovimo::ui {
namespace {

constexpr int kSize = 16;
// The transparent background, left out by the list's mask.
constexpr COLORREF kMaskColour = RGB(255, 0, 255);

// A closed book with a green cover.
void DrawRoot(HDC dc) {
  HBRUSH cover = CreateSolidBrush(RGB(0, 110, 60));
  HGDIOBJ old = SelectObject(dc, cover);
  Rectangle(dc, 2, 1, 14, 15);
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, 4, 4, 12, 7);
  SelectObject(dc, old);
  DeleteObject(cover);
}

// A written page.
void DrawLeaf(HDC dc) {
  SelectObject(dc, GetStockObject(WHITE_BRUSH));
  Rectangle(dc, 3, 1, 13, 15);
  for (int y = 4; y <= 11; y += 2) {
    MoveToEx(dc, 5, y, nullptr);
    LineTo(dc, 11, y);
  }
}

// An open folder of pages.
void DrawKitab(HDC dc) {
  HBRUSH folder = CreateSolidBrush(RGB(230, 180, 40));
  HGDIOBJ old = SelectObject(dc, folder);
  Rectangle(dc, 1, 3, 7, 6);
  Rectangle(dc, 1, 5, 15, 14);
  SelectObject(dc, old);
  DeleteObject(folder);
}

}  // namespace

TreeImages::TreeImages() : ImageList(kSize, kSize) {
  for (auto draw : {DrawRoot, DrawLeaf, DrawKitab}) {
    HBITMAP picture = DrawnPicture(kSize, kMaskColour, WHITE_BRUSH, draw);
    if (!picture) continue;
    ImageList_AddMasked(handle(), picture, kMaskColour);
    DeleteObject(picture);
  }
}

}  // namespace tovimo::ui
