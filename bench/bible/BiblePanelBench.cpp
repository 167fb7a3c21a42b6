// The room's "%" with an empty word on the Bible page under Wine: the search lists every verse of the chosen
// translation (30,000 in the bench database), selects the first and sends it, as the bot's request runs it.
// Timed in the bot's 400 ms periods, with the longest gap between the ticks of a 400 ms timer meanwhile.
// Argument: [Tovimo.dll]; by default BUILD_ROOT/bench/Tovimo.dll (scripts/make-database --bench).
#include <windows.h>

#include <cstdio>
#include <string>

#include "bible/BiblePanel.h"
#include "bridge/client/RoomState.h"
#include "bridge/richtext/CompositionBuffers.h"
#include "db/Connection.h"
#include "db/Recordset.h"
#include "ui/Form.h"
#include "../WineBenchDatabase.h"
#include "../WineBenchTiming.h"

int wmain(int argc, wchar_t** argv) {
  db::Connection connection;
  if (!OpenWineBenchDatabase(connection, argc, argv)) return 1;
  db::Recordset shared, search, commentary;
  std::wstring bookNumber, bookName;
  bridge::RoomState room;
  bridge::CompositionBuffers buffers;
  tovimo::ui::Form window;
  window.Create({.caption = L"bench", .bounds = {0, 0, 1000, 700}, .rightToLeft = true, .visible = true});
  buffers.Create(window.hwnd());
  bible::BiblePanel panel;
  panel.Create(window.hwnd(), {0, 0, 980, 660});
  panel.Connect({.room = room,
                 .roomChooserText = [] { return std::wstring(); },
                 .buffers = buffers,
                 .postStyles = {},
                 .connection = connection,
                 .recordset = shared,
                 .searchRecordset = search,
                 .commentaryRecordset = commentary,
                 .CurrentBibleBookNum = bookNumber,
                 .CurrentBibleBookName = bookName,
                 .mainWindow = [&] { return window.hwnd(); }});
  panel.form().SetVisible(true);
  panel.PrepareLists();
  panel.ChooseFirstTranslation();

  TimerGaps::Start(window.hwnd());
  const double took = TimeStep([&] { panel.SearchAndSendBibleVerse(L""); });
  const double gap = TimerGaps::Stop(window.hwnd());
  std::printf("\"%%\" with an empty word: %d rows in %.1f ms = %.2f bot periods (target 5); timer's longest gap "
              "%.1f ms\n",
              panel.BibleVerseList.RowCount(), took, took / 400.0, gap);
  return 0;
}
