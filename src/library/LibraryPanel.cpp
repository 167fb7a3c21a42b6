/*
 * Builds the library panel's controls, wires their events and hands some of them on to the
 * navigation arrays and the settings. Create lays everything out from the given bounds; Connect
 * then supplies the database, the recordset and the notice callbacks, and until it has run the
 * methods here fall back on a closed recordset, plain message boxes or doing nothing. The article
 * editor and the page's two widths are handled here as well.
 */
#include "library/LibraryPanel.h"

#include <algorithm>

#include "library/ArticleEditor.h"
#include "library/LibraryTexts.h"
#include "posting/styles/ToolTips.h"
#include "ui/ScreenUnits.h"

namespace library {

using tovimo::ui::Rect;

bool LibraryPanel::Create(HWND parent, const Rect& bounds) {
  // The form starts hidden, and its window is the parent of every control below, so nothing else
  // can be made if it fails.
  if (!form_.Create({.parent = parent, .bounds = bounds, .visible = false})) return false;
  HWND p = form_.hwnd();
  const int w = bounds.width, h = bounds.height;
  // The tree column on the leading (right) side of the right-to-left window, the page beside it.
  const int treeWidth = 300, treeLeft = 8;
  // Before the first choice the chooser shows the first entry without choosing it: the start-up's tree stays.
  // Its text is not typed into.
  LibraryChooser.Create({p, {treeLeft, 8, 420, 28}, true, false, 300});
  // The combo box keeps its text in a child window of class Edit; making that read-only stops
  // typing while the list can still be used.
  SendMessageW(FindWindowExW(LibraryChooser.hwnd(), nullptr, L"Edit", nullptr), EM_SETREADONLY, TRUE, 0);
  // Only the text is set, not the selection: ChosenEntry and ShowsStartupTree take a negative
  // selected index to mean that nothing was chosen yet.
  LibraryChooser.SetText(kLibraryEntries[0]);
  ExpandButton.Create({.parent = p, .bounds = {treeLeft + 428, 8, 28, 26}, .text = kExpandCaption});
  CollapseButton.Create({.parent = p, .bounds = {treeLeft + 460, 8, 28, 26}, .text = kCollapseCaption});
  LibraryTreeView.Create({.parent = p, .bounds = {treeLeft, 44, treeWidth, h - 160}});
  LibraryTree = LibraryTreeView.hwnd();
  // The hit list and its back button take the tree's column, so they stay hidden until there are
  // hits to show.
  LibraryHits.Create({.parent = p, .bounds = {treeLeft, 40, treeWidth, h - 196}});
  LibraryHitsBack.Create({.parent = p, .bounds = {treeLeft, h - 152, treeWidth, 28}, .text = kHitsBackCaption});
  LibraryHits.SetVisible(false);
  LibraryHitsBack.SetVisible(false);
  toolTips_ = posting::CreateToolTips(p);
  // Registered with an empty text so that the tip exists before any line is clicked.
  posting::AddToolTip(toolTips_, LibraryHits.hwnd(), L"");

  const int row1 = h - 112, row2 = h - 78, row3 = h - 40;
  searchLabel_.Create({p, {treeLeft, row1 + 4, 80, 22}, kSearchWordLabel});
  LibrarySearchWord.Create({.parent = p, .bounds = {treeLeft + 84, row1, 150, 24}, .rightAligned = true});
  LibrarySearchButton.Create({.parent = p, .bounds = {treeLeft + 240, row1, 60, 26}, .text = kSearchButtonCaption});
  LibraryScope.Add({p, {treeLeft, row2, 80, 24}, kScopePageCaption});
  LibraryScope.Add({p, {treeLeft + 84, row2, 100, 24}, kScopeIndexCaption});
  LibraryScope.Add({p, {treeLeft + 188, row2, 112, 24}, kScopeBookCaption});
  // LibraryScope has no click handler until the end of Create, so this first choice cannot run
  // ChooseIndexScope.
  LibraryScope.SetValue(ScopeIndex, true);

  PassageBookColour.Create({p, {treeLeft, row3, 26, 26}, 255});
  EnableWindow(PassageBookColour.hwnd(), FALSE);
  PassageColour.Create({p, {treeLeft + 30, row3, 26, 26}, 12582912});
  PassageSize.Create({p, {treeLeft + 60, row3, 50, 26}, false, false, 120});
  for (const wchar_t* size : kPassageSizes) PassageSize.AddItem(size);
  PassageSize.SetSelectedIndex(1);
  posting::AddToolTip(toolTips_, PassageSize.hwnd(), kPassageSizeTip);
  PassageBold.Create({p, {treeLeft + 116, row3, 40, 26}, kPassageBoldCaption});
  colourLabel_.Create({p, {treeLeft + 160, row3 + 4, 140, 22}, kPassageColourText});

  const int pageLeft = treeLeft + treeWidth + 12;
  // The page fills what the tree column leaves: with a width of 1000, pageLeft is 320 and the page
  // is 672 wide. ToggleBookPageWidth computes both widths from these bounds, so they must stay
  // those of the narrow page.
  pageBounds_ = {pageLeft, 44, w - pageLeft - 8, h - 96};
  pageWidthTwips_ = 7575;
  LibraryPage.Create({.parent = p, .bounds = pageBounds_, .readOnly = false, .rightToLeft = true});
  const int nav = h - 44;
  PreviousBookPageButton.Create({.parent = p, .bounds = {pageLeft, nav, 32, 28}, .text = kPreviousPageCaption});
  NextBookPageButton.Create({.parent = p, .bounds = {pageLeft + 36, nav, 32, 28}, .text = kNextPageCaption});
  FirstBookPageButton.Create({.parent = p, .bounds = {pageLeft + 72, nav, 32, 28}, .text = kFirstPageCaption});
  LastBookPageButton.Create({.parent = p, .bounds = {pageLeft + 108, nav, 32, 28}, .text = kLastPageCaption});
  pageLabel_.Create({p, {pageLeft + 148, nav + 4, 60, 22}, kPageNumberLabel});
  BookPageNumber.Create({.parent = p, .bounds = {pageLeft + 210, nav + 2, 70, 24}});
  GoToBookPageButton.Create({.parent = p, .bounds = {pageLeft + 284, nav, 28, 28}, .text = kGoToCaption});
  // This button and the volume label start at the same left edge, so it begins hidden.
  GoToBookPageButton.SetVisible(false);
  volumeLabel_.Create({p, {pageLeft + 284, nav + 4, 50, 22}, kVolumeLabel});
  BookVolume.Create({.parent = p, .bounds = {pageLeft + 336, nav + 2, 50, 24}});
  BookPageWidthButton.Create({.parent = p, .bounds = {pageLeft + 392, nav, 32, 28}, .text = kPageWidthCaption});
  ArticleEditorButton.Create({.parent = p, .bounds = {pageLeft + 430, nav, 70, 28}, .text = kArticleEditorCaption});
  SendPassageButton.Create({.parent = p, .bounds = {w - 130, nav, 120, 28}, .text = kSendPassageCaption});

  PassagePostBuffer.Create({.parent = p, .bounds = {0, 0, 10, 10}, .visible = false});
  PassagePostBuffer.SetSelFontName(L"Arabic Transparent");
  PassagePostBuffer.SetSelBold(true);
  StripBookDiacritics.Create({.parent = p, .bounds = {632, 10, 90, 24}, .text = kStripBookDiacriticsCaption});

  // The handlers capture this, so the panel must stay at its address while its controls live. The
  // collapse, paging, width and editor buttons get no handler here; JoinNavigation hands them to
  // the navigation arrays.
  LibraryTreeView.onNodeClick = [this](const std::wstring& key) { ShowLibraryNode(key); };
  LibraryChooser.onSelectionChanged = [this] { ChooseLibraryEntry(); };
  ExpandButton.onClick = [this] { ExpandLibraryTree(); };
  LibrarySearchButton.onClick = [this] { SearchLibrary(); };
  LibraryHits.onSelectionChanged = [this] { ShowLibraryHit(); };
  LibraryHitsBack.onClick = [this] { CloseLibraryHits(); };
  LibraryScope.onClick = [this](int index) {
    if (index == ScopeIndex) ChooseIndexScope();
  };
  SendPassageButton.onClick = [this] { SendLibraryPassage(); };
  StripBookDiacritics.onClick = [this] { ToggleBookDiacritics(); };
  return true;
}

void LibraryPanel::Connect(LibraryPanelContext context) { context_ = std::move(context); }

void LibraryPanel::BindSettings(tovimo::ui::SettingBinder& binder) {
  binder.Bind(settings::MainSetting::PassageColour, PassageColour);
}

// The numbers are places in the arrays, not positions on the screen; those of the three boxes
// match the note beside their fields in the header.
void LibraryPanel::JoinNavigation(NavigationArrays& arrays) {
  arrays.AdoptBookTreeButton(0, CollapseButton);
  arrays.AdoptBookTreeButton(1, GoToBookPageButton);
  arrays.AdoptPagingButton(0, NextBookPageButton);
  arrays.AdoptPagingButton(5, FirstBookPageButton);
  arrays.AdoptPagingButton(6, LastBookPageButton);
  arrays.AdoptPageAndViewButton(0, PreviousBookPageButton);
  arrays.AdoptPageAndViewButton(9, BookPageWidthButton);
  arrays.AdoptPageAndViewButton(11, ArticleEditorButton);
  arrays.AdoptNavigationBox(0, LibrarySearchWord);
  arrays.AdoptNavigationBox(1, BookPageNumber);
  arrays.AdoptNavigationBox(4, BookVolume);
}

const LibraryEntry* LibraryPanel::ChosenEntry() const {
  // Before the user has chosen, the chooser stands on the articles.
  if (LibraryChooser.SelectedIndex() < 0) return &Catalogue()[0];
  // Null when the chooser's text matches no caption, so callers must check the result.
  return EntryByCaption(LibraryChooser.Text());
}

db::Recordset& LibraryPanel::Pages() {
  // Shared by all panels and kept for the whole run, so the reference returned stays valid and
  // callers need no null check.
  static db::Recordset closed;
  return context_.pageRecordset ? *context_.pageRecordset : closed;
}

void LibraryPanel::Notify(const wchar_t* text, const wchar_t* title) {
  if (context_.notify) {
    context_.notify(text, title);
  } else {
    MessageBoxW(form_.hwnd(), text, title, MB_OK | MB_ICONINFORMATION | MB_RIGHT);
  }
}

void LibraryPanel::ShowArticleEditor() {
  // The editor takes the connection by reference, so there must be one before it is built.
  if (!context_.connection) return;
  // The top-level window, not the panel's own form, has to be the owner, so that the whole main
  // window takes no input while the editor is open.
  HWND owner = GetAncestor(form_.hwnd(), GA_ROOT);
  // The editor lives on this stack frame and ShowModal returns only when it closes, so the
  // captured this and owner outlast each call of the callback.
  ArticleEditor editor(*context_.connection, [this, owner](const wchar_t* text) {
    if (context_.editorNotify) {
      context_.editorNotify(text);
    } else {
      MessageBoxW(owner, text, context_.applicationTitle.c_str(), MB_OK);
    }
  });
  if (editor.Create(owner)) editor.ShowModal();
}

void LibraryPanel::ToggleBookPageWidth() {
  // The field serves as the switch: 7575 is the narrow state and 10695 the wide one.
  pageWidthTwips_ = pageWidthTwips_ == 7575 ? 10695 : 7575;
  // The page grows towards the tree: its far edge stays.
  int width = pageBounds_.width * pageWidthTwips_ / 7575;
  int right = pageBounds_.x + pageBounds_.width;
  // With bounds from 320 to 992, the wide page starts at 992 - 948 = 44; max keeps the left edge
  // from going below 0.
  SetWindowPos(LibraryPage.hwnd(), nullptr, std::max(0, right - width), pageBounds_.y, width, pageBounds_.height, SWP_NOZORDER);
  // SWP_NOZORDER left the stacking as it was, so the widened page is raised here to lie above the
  // tree it now overlaps.
  if (pageWidthTwips_ != 7575) BringWindowToTop(LibraryPage.hwnd());
}

}  // namespace library
