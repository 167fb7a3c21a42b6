#include "bridge/client/RoomLines.h"

#include <richedit.h>

#include "bridge/client/ClientWindows.h"

namespace bridge {

void ClientHistoryText::Attach(HWND box) {
  if (box == box_) return;
  box_ = box;
  process_ = box ? std::make_unique<RemoteProcess>(box) : nullptr;
}

long ClientHistoryText::Length() {
  if (!box_) return 0;
  const LRESULT lines = SendMessageW(box_, EM_GETLINECOUNT, 0, 0);
  const LRESULT start = SendMessageW(box_, EM_LINEINDEX, lines > 0 ? lines - 1 : 0, 0);
  if (start < 0) return 0;
  return static_cast<long>(start + SendMessageW(box_, EM_LINELENGTH, start, 0));
}

std::optional<std::wstring> ClientHistoryText::Text(long from, long to) {
  if (!box_ || !process_ || !process_->handle() || from < 0 || to < from) return std::nullopt;
  if (to == from) return std::wstring();
  // A box may give a paragraph end as CR LF: room for two characters a position.
  const SIZE_T capacity = 2 * static_cast<SIZE_T>(to - from) + 1;
  RemoteBlock block(process_->handle(), sizeof(TEXTRANGEW) + capacity * sizeof(wchar_t));
  if (!block.address()) return std::nullopt;
  TEXTRANGEW range{{from, to}, reinterpret_cast<LPWSTR>(static_cast<char*>(block.address()) + sizeof(TEXTRANGEW))};
  if (!block.Write(&range, sizeof range)) return std::nullopt;
  const LRESULT copied = SendMessageW(box_, EM_GETTEXTRANGE, 0, reinterpret_cast<LPARAM>(block.address()));
  if (copied < 0 || static_cast<SIZE_T>(copied) >= capacity) return std::nullopt;
  std::wstring text(static_cast<std::size_t>(copied), L'\0');
  if (copied > 0 && !block.Read(text.data(), copied * sizeof(wchar_t), sizeof(TEXTRANGEW))) return std::nullopt;
  return text;
}

HWND FindRoomHistory(std::wstring_view chooserText) {
  return FindRoomHistoryBox(FindRoomWindow(chooserText));
}

}  // namespace bridge
