#pragma once
// The main window's shared fields, in one place every panel reaches.
#include <string>

#include "bridge/client/RoomState.h"

namespace shell {

struct MainWindowFields {
  bridge::RoomState room;  // RoomTitle, RoomAttached, OwnNick, RoomNicks, TargetNick
  std::wstring SuraNameColumn;
  std::wstring BookNumColumn;
  std::wstring VerseColumn;
  std::wstring CurrentBibleBookNum;
  std::wstring CurrentBibleBookName;
};

}  // namespace shell
