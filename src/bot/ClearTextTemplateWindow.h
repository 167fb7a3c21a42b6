#pragma once
// The clear-text template window. The senders read its template; the first read loads it hidden from the
// settings store (or builds the default filler), and unloading it stores the template.
#include <windows.h>

#include <functional>
#include <string>

#include "settings/SettingsStore.h"
#include "ui/Button.h"
#include "ui/CheckBox.h"
#include "ui/ColorSwatch.h"
#include "ui/Form.h"
#include "ui/RichTextBox.h"
#include "ui/SecondaryWindow.h"

namespace bot {

// The window's controls.
struct ClearTextTemplateControls {
  tovimo::ui::Form form;
  tovimo::ui::RichTextBox ClearTextTemplate;
  tovimo::ui::CheckBox ClearTextBold;
  tovimo::ui::ColorSwatch ClearTextColour;
  tovimo::ui::Button CloseButton;
};

class ClearTextTemplateWindow : public tovimo::ui::SecondaryWindow<ClearTextTemplateControls> {
 public:
  using Window = ClearTextTemplateControls;

  // owner: the main window; roomTitle: RoomTitle, read when the default is built.
  ClearTextTemplateWindow(settings::SettingsStore& store, HWND owner, std::function<std::wstring()> roomTitle);
  ~ClearTextTemplateWindow();

  // The template's RTF, loading the window hidden when it is not loaded.
  std::string TemplateRtf();
  // EditClearText: shows the window modally; once the user has closed it, it is loaded again, hidden, and
  // its window returned.
  HWND ShowModal();
  // Stores the template and unloads the window, as its close button does; nothing when it is not loaded.
  void Unload();

  // The window's controls, loading it when needed.
  Window& Controls();

  void ToggleClearTextBold();
  void ChooseClearTextColour();

 private:
  void Load();
  void Build();
  void Fill();

  settings::SettingsStore& store_;
  std::function<std::wstring()> roomTitle_;
  bool modal_ = false;
};

}  // namespace bot
