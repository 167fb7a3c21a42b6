/*
 * Builds a right-to-left window around one four-column list, fills it from the caller's book
 * source and blocks in a modal loop until the window is destroyed. The form's destroy callback
 * ends that loop by setting a local flag.
 */
#include "bible/AbbreviationsWindow.h"

#include "bible/BibleTexts.h"
#include "ui/MessageLoop.h"
#include "ui/ScreenUnits.h"

namespace bible {

void AbbreviationsWindow::LoadBookAbbreviations(const std::vector<BookRow>& books) {
  const int width = tovimo::ui::TwipsToPixelsX(5535);
  // Integer division drops the remainder: a width of 369 pixels gives (369 - 24) / 4 = 86 for each
  // column.
  const int quarter = (width - 24) / 4;
  for (const wchar_t* header : {kBookNumberHeader, kArabicNameHeader, kEnglishNameHeader, kShortNameHeader})
    AbbreviationList.AddColumn(header, quarter);
  for (const BookRow& book : books)
    AbbreviationList.AddRow({book.number, book.arabicName, book.englishName, book.shortName});
}

void AbbreviationsWindow::ShowModal(HWND owner, const std::function<std::vector<BookRow>()>& books) {
  // A call while the window is already open returns at once and leaves the running loop alone.
  if (form_.Created()) return;
  bool closed = false;
  form_.onDestroy = [&closed] { closed = true; };
  const tovimo::ui::Rect outer = tovimo::ui::TwipsRect(0, 0, 5535, 5250);
  if (!form_.Create({.parent = nullptr,
                     .caption = kAbbreviationsTitle,
                     .bounds = {CW_USEDEFAULT, CW_USEDEFAULT, outer.width, outer.height},
                     .rightToLeft = true,
                     .visible = false,
                     .style = WS_CAPTION | WS_SYSMENU | WS_BORDER}))
    return;
  SetWindowLongPtrW(form_.hwnd(), GWLP_HWNDPARENT, reinterpret_cast<LONG_PTR>(owner));
  const SIZE client = form_.ClientSize();
  AbbreviationList.Create({.parent = form_.hwnd(), .bounds = {0, 0, client.cx, client.cy}});
  LoadBookAbbreviations(books ? books() : std::vector<BookRow>());

  form_.Show();
  tovimo::ui::RunModalLoop(owner, [&] { return !closed; });
  // Closing unloads it: the next opening builds the list anew.
  if (form_.Created()) DestroyWindow(form_.hwnd());
  // The callback refers to the local flag closed, which is gone once this method returns.
  form_.onDestroy = nullptr;
}

}  // namespace bible
