/*
 * Reads and writes each main setting through the control bound to it. There is one map per kind of
 * control, and the type of the value decides which maps are searched: integers try sliders, then
 * colours; texts try text boxes, then labels, then rich boxes. A missing binding or a refused
 * value ends in an exception instead of a silent default.
 */
#include "shell/PanelSettingControls.h"

#include <stdexcept>

namespace shell {
namespace {

// The maps hold plain pointers and own nothing, so a bound control has to outlive its use here.
template <class Control>
Control& Find(const std::map<MainSetting, Control*>& controls, MainSetting setting) {
  auto found = controls.find(setting);
  if (found == controls.end()) throw std::out_of_range("no control holds this setting");
  return *found->second;
}

// The stored RTF is the control's single-byte RTF, one character per byte, so it reads back unchanged.
std::wstring WidenBytes(const std::string& bytes) {
  std::wstring text;
  text.reserve(bytes.size());
  // The unsigned type matters: byte 0xE9 becomes 0x00E9, while a signed char would extend to
  // 0xFFE9, which NarrowBytes refuses.
  for (unsigned char byte : bytes) text.push_back(static_cast<wchar_t>(byte));
  return text;
}

// The inverse of WidenBytes. A character such as 0x0627 throws, where a plain cast would quietly
// keep only 0x27.
std::string NarrowBytes(const std::wstring& text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (wchar_t c : text) {
    if (c > 0xFF) throw std::invalid_argument("stored RTF holds a character no byte can carry");
    bytes.push_back(static_cast<char>(c));
  }
  return bytes;
}

}  // namespace

int PanelSettingControls::CheckValue(MainSetting setting) { return Find(checks_, setting).Value(); }

void PanelSettingControls::SetCheckValue(MainSetting setting, int value) {
  if (!Find(checks_, setting).SetValue(value)) throw std::invalid_argument("check value refused");
}

bool PanelSettingControls::OptionValue(MainSetting setting) {
  // at() throws std::out_of_range for an unbound setting, the same type Find throws.
  const Option& option = options_.at(setting);
  return option.group->Value(option.index);
}

void PanelSettingControls::SetOptionValue(MainSetting setting, bool selected) {
  const Option& option = options_.at(setting);
  option.group->SetValue(option.index, selected);
}

std::int32_t PanelSettingControls::IntegerValue(MainSetting setting) {
  if (auto slider = sliders_.find(setting); slider != sliders_.end()) return slider->second->Value();
  // The last kind tried goes through Find, so a setting in neither map throws.
  return Find(colours_, setting).Color();
}

void PanelSettingControls::SetIntegerValue(MainSetting setting, std::int32_t value) {
  if (auto found = sliders_.find(setting); found != sliders_.end()) {
    tovimo::ui::Slider& slider = *found->second;
    // A position outside the range is refused rather than moved to the nearest end.
    if (value < slider.Min() || value > slider.Max()) throw std::invalid_argument("slider position refused");
    return slider.SetValue(value);
  }
  Find(colours_, setting).SetColor(value);
}

std::wstring PanelSettingControls::TextValue(MainSetting setting) {
  if (auto box = textBoxes_.find(setting); box != textBoxes_.end()) return box->second->Text();
  if (auto label = labels_.find(setting); label != labels_.end()) return label->second->Text();
  return WidenBytes(Find(richBoxes_, setting).Rtf());
}

void PanelSettingControls::SetTextValue(MainSetting setting, const std::wstring& value) {
  if (auto box = textBoxes_.find(setting); box != textBoxes_.end()) return box->second->SetText(value);
  if (auto label = labels_.find(setting); label != labels_.end()) return label->second->SetText(value);
  auto& rich = Find(richBoxes_, setting);
  // An empty string is no RTF document, so the box is cleared through its plain text instead.
  if (value.empty()) return rich.SetText(L"");
  // The conversion finishes before SetRtf is called, so a refused value leaves the box as it was.
  rich.SetRtf(NarrowBytes(value));
}

}  // namespace shell
