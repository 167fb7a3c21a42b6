/*
 * Passes the window's title and filter to the shared file dialog and turns a cancelled one into an
 * empty ChosenFile.
 */
#include "media/converter/SourceFileDialog.h"

#include "media/converter/ConverterTexts.h"
#include "ui/FileDialog.h"

namespace media {

ChosenFile ShowSourceFileDialog(HWND owner) {
  auto chosen =
      tovimo::ui::ShowFileDialog({.owner = owner, .filter = kSourceDialogFilter, .title = kSourceDialogTitle});
  if (!chosen) return {};
  return {std::move(chosen->names), std::move(chosen->title)};
}

}  // namespace media
