/*
 * Gives a test direct references to the Qur'an reader's widgets and to two of its plain values,
 * bound once in the constructor. Nothing is copied, so a test sees each change the reader makes,
 * and the reader must outlive this object. The const members can be read but not set from here.
 */
#pragma once
// The Qur'an reader's controls as the tests reach them; the reader keeps them from every other part.
#include <array>
#include <string>

#include "quran/QuranPanel.h"

namespace support {

class QuranPanelControls {
 public:
  explicit QuranPanelControls(quran::QuranPanel& p)
      : SuraList(p.SuraList), AyaNumberList(p.AyaNumberList), VerseList(p.VerseList), AyaFilter(p.AyaFilter),
        QuranPageNumber(p.QuranPageNumber), QuranSearchWord(p.QuranSearchWord), TafsirFindWord(p.TafsirFindWord),
        SelectedVerse(p.SelectedVerse), QuranPageText(p.QuranPageText), SuraNameLabel(p.SuraNameLabel),
        ChosenSuraCaption(p.ChosenSuraCaption), QuranLanguageChooser(p.QuranLanguageChooser),
        TafsirChooser(p.TafsirChooser), ReciterChooser(p.ReciterChooser), TafsirView(p.TafsirView),
        SendVerseButton(p.SendVerseButton), SendTafsirButton(p.SendTafsirButton),
        QuranSearchButton(p.QuranSearchButton), QuranPostStylesButton(p.QuranPostStylesButton),
        ContinuousVerseSend(p.ContinuousVerseSend), SendFollowedVerse(p.SendFollowedVerse),
        PageAndViewButtons(p.PageAndViewButtons),
        QuranButtons(p.QuranButtons), RecitationButton(p.RecitationButton), RecitationVolume(p.RecitationVolume),
        RecitationFollowTimer(p.RecitationFollowTimer), SelectedVerseEnglish(p.SelectedVerseEnglish),
        toolTips(p.toolTips_) {}

  tovimo::ui::ListBox &SuraList, &AyaNumberList, &VerseList;
  tovimo::ui::TextBox &AyaFilter, &QuranPageNumber, &QuranSearchWord, &TafsirFindWord, &SelectedVerse, &QuranPageText;
  tovimo::ui::Label &SuraNameLabel, &ChosenSuraCaption;
  tovimo::ui::ComboBox &QuranLanguageChooser, &TafsirChooser, &ReciterChooser;
  tovimo::ui::RichTextBox& TafsirView;
  tovimo::ui::Button &SendVerseButton, &SendTafsirButton, &QuranSearchButton, &QuranPostStylesButton;
  tovimo::ui::CheckBox &ContinuousVerseSend, &SendFollowedVerse;
  // The length is part of the array's type, so these two references compile only while the
  // reader's arrays hold exactly nine and seven buttons; a button added there means a new number
  // here.
  std::array<tovimo::ui::Button, 9>& PageAndViewButtons;
  std::array<tovimo::ui::Button, 7>& QuranButtons;
  tovimo::ui::Button& RecitationButton;
  tovimo::ui::Slider& RecitationVolume;
  tovimo::ui::Timer& RecitationFollowTimer;
  // Read-only, yet it follows the reader: after another verse is chosen the same reference gives
  // the new string.
  const std::wstring& SelectedVerseEnglish;
  const HWND& toolTips;  // the tips over VerseList and QuranPageText
};

}  // namespace support
