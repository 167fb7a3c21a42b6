/*
 * Reads text out of a rich-text box that lives in another process. Attach has to come first: it
 * opens that process and places the length record in its memory. Length and Text then send the box
 * messages whose pointers are addresses in the box's own process. Without an attached box the
 * length is 0 and Text gives nullopt.
 */
#include "bridge/client/RoomLines.h"

#include <richedit.h>

#include "bridge/client/ClientWindows.h"

namespace bridge {

void ClientHistoryText::Attach(HWND box) {
  // The same box again keeps its process and record, so a repeated call costs nothing.
  if (box == box_) return;
  lengthQuery_.reset();
  box_ = box;
  process_ = box ? std::make_unique<RemoteProcess>(box) : nullptr;
  if (!process_ || !process_->handle()) return;
  const GETTEXTLENGTHEX query{GTL_PRECISE | GTL_NUMCHARS, 1200};
  auto record = std::make_unique<RemoteBlock>(process_->handle(), sizeof query);
  if (record->Write(&query, sizeof query)) lengthQuery_ = std::move(record);
}

long ClientHistoryText::Length() {
  // The box reads the record in its own process: without one there, nothing is asked.
  if (!lengthQuery_) return 0;
  const LRESULT length =
      SendMessageW(box_, EM_GETTEXTLENGTHEX, reinterpret_cast<WPARAM>(lengthQuery_->address()), 0);
  return length > 0 ? static_cast<long>(length) : 0;
}

std::optional<std::wstring> ClientHistoryText::Text(long from, long to) {
  if (!box_ || !process_ || !process_->handle() || from < 0 || to < from) return std::nullopt;
  if (to == from) return std::wstring();
  // A box may give a paragraph end as CR LF: room for two characters a position.
  const SIZE_T capacity = 2 * static_cast<SIZE_T>(to - from) + 1;
  RemoteBlock block(process_->handle(), sizeof(TEXTRANGEW) + capacity * sizeof(wchar_t));
  if (!block.address()) return std::nullopt;
  // Struct and characters share one remote block, the characters right behind the struct. For
  // positions 10 to 15 capacity is 11, so the block holds the struct plus 22 bytes, and at most 10
  // copied characters are accepted.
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
