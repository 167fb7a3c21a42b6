#include "bridge/client/RemoteListView.h"

#include <commctrl.h>

#include <array>

#include "bridge/client/RemoteMemory.h"

namespace bridge {

namespace {

// The list-view item record up to iIndent (40 bytes in a 32-bit build).
struct ListViewRecord {
  UINT mask;
  int iItem;
  int iSubItem;
  UINT state;
  UINT stateMask;
  LPWSTR pszText;
  int cchTextMax;
  int iImage;
  LPARAM lParam;
  int iIndent;
};

// Characters of the text block; the client copies a row as it holds it, in Unicode, so two nicks that differ
// only in characters outside the single-byte code page read as two nicks.
constexpr int kTextBlockChars = 255;

// Reads rows through one text block and one record block, the record read back after each row.
class RowReader {
 public:
  RowReader(HWND list, HANDLE process)
      : list_(list), text_(process, kTextBlockChars * sizeof(wchar_t)), record_(process, sizeof(ListViewRecord)) {
    local_ = ListViewRecord{};
    local_.mask = LVIF_TEXT;
    local_.pszText = static_cast<LPWSTR>(text_.address());
    local_.cchTextMax = kTextBlockChars;
  }
  bool ok() const { return text_.address() && record_.address(); }

  std::optional<std::wstring> Read(int row) {
    if (!record_.Write(&local_, sizeof local_)) return std::nullopt;
    SendMessageW(list_, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(record_.address()));
    std::array<wchar_t, kTextBlockChars + 1> buffer{};
    if (!text_.Read(buffer.data(), kTextBlockChars * sizeof(wchar_t))) return std::nullopt;
    record_.Read(&local_, sizeof local_);
    return std::wstring(buffer.data());
  }

 private:
  HWND list_;
  RemoteBlock text_;
  RemoteBlock record_;
  ListViewRecord local_;
};

int RowCount(HWND list) { return static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0)); }

}  // namespace

std::vector<std::wstring> ReadListViewRows(HWND list) {
  RemoteProcess process(list);
  if (!process.handle()) return {};
  RowReader reader(list, process.handle());
  if (!reader.ok()) return {};
  std::vector<std::wstring> rows;
  const int count = RowCount(list);
  for (int row = 0; row < count; ++row) rows.push_back(reader.Read(row).value_or(std::wstring()));
  return rows;
}

std::optional<std::wstring> ReadListViewRow(HWND list, int row) {
  RemoteProcess process(list);
  if (!process.handle() || row < 0 || row >= RowCount(list)) return std::nullopt;
  RowReader reader(list, process.handle());
  if (!reader.ok()) return std::nullopt;
  return reader.Read(row);
}

bool SelectListViewRow(HWND list, int row) {
  RemoteProcess process(list);
  if (!process.handle()) return false;
  RemoteBlock record(process.handle(), sizeof(ListViewRecord));
  ListViewRecord local{};
  local.mask = LVIF_STATE;
  local.state = 0xFFFFFFFF;
  local.stateMask = LVIS_FOCUSED | LVIS_SELECTED;
  if (!record.address() || !record.Write(&local, sizeof local)) return false;
  return SendMessageW(list, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(record.address())) != 0;
}

}  // namespace bridge
