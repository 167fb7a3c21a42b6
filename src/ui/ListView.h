#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/Control.h"

namespace tovimo::ui {

class ImageList;

// A report view: columns with headers, rows of cells.
class ListView : public Control {
 public:
  enum class Align { Left, Right, Center };
  struct CreateArgs {
    HWND parent = nullptr;
    Rect bounds;
    bool gridLines = true;
    DWORD style = 0;
  };

  bool Create(const CreateArgs& args);

  int AddColumn(const std::wstring& header, int width, Align align = Align::Left);
  int ColumnCount() const;

  // Appends a row (cells from the first column on) and returns its index.
  int AddRow(const std::vector<std::wstring>& cells, int image = -1);
  void Clear();
  int RowCount() const;
  std::wstring Cell(int row, int column) const;
  void SetCell(int row, int column, const std::wstring& text);
  void EnsureVisible(int row);
  void SetImageList(const ImageList& images);

  int SelectedIndex() const;
  // Selects and shows a row and runs onSelectionChanged once when it was not selected; -1 clears the
  // selection and runs nothing, as no row became selected.
  void SetSelectedIndex(int index);

  // A row became the selected one.
  std::function<void()> onSelectionChanged;
  std::function<void()> onDoubleClick;
  // A click with the left button, also on the row that is already selected.
  std::function<void()> onClick;
  // The right mouse button was released over the list (after the list selected the row under it).
  std::function<void()> onRightClick;

  bool OnNotify(NMHDR* header, LRESULT* result) override;
};

}  // namespace tovimo::ui
