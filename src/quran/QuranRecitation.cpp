// The recitation: the verse's address for the chosen reciter, the silent preload, the switch and the follow.
#include "quran/QuranPanel.h"
#include "quran/QuranTexts.h"
#include "quran/RecitationFollow.h"
#include "quran/RecordsetText.h"
#include "quran/Reciters.h"

namespace quran {

// Reads "sound" from the shared recordset's current row, so the caller must have that verse's row
// open. With no row, or a name that is no reciter's, the player keeps the address it had.
void QuranPanel::PlayCurrentVerseAudio() {
  const auto stored = FieldText(context_.recordset, L"sound");
  if (!stored) return;
  if (auto address = RecitationAddress(*stored, ReciterChooser.Text())) context_.recitationPlayer.SetUrl(*address);
}

void QuranPanel::PreloadNextVerseAudio() {
  const auto stored = FieldText(context_.recordset, L"sound");
  if (!stored) return;
  if (auto address = RecitationAddress(*stored, ReciterChooser.Text())) context_.preloadPlayer.SetUrl(*address);
}

// Loads the following verse for the newly chosen reciter; the player that is already reciting
// keeps its address.
void QuranPanel::ChooseReciter() {
  // With no verse selected the next verse is the first one.
  const std::wstring next = NextVerseText();
  auto& rs = context_.recordset;
  rs.Close();
  rs.Open(VerseByTextQuery(Trimmed(next)), &context_.connection);
  PreloadNextVerseAudio();
  rs.Close();
  HighlightVerseInPage();
}

void QuranPanel::SetRecitationVolume() { context_.recitationPlayer.SetVolume(RecitationVolume.Value()); }

void QuranPanel::ToggleVerseRecitation() {
  if (!ReciterChooser.Text().empty()) {
    if (RecitationButton.Text() == kRecitationStopCaption) {
      RecitationButton.SetText(kRecitationListenCaption);
      RecitationFollowTimer.SetEnabled(false);
      context_.recitationPlayer.SetVolume(0);  // it plays on silently
    } else {
      RecitationVolume.SetValue(context_.recitationPlayer.Volume());
      RecitationButton.SetText(kRecitationStopCaption);
      context_.recitationPlayer.SetVolume(100);
      auto& rs = context_.recordset;
      rs.Close();
      // The row has to stay open until PlayCurrentVerseAudio has read its address, and is closed
      // right after because other lookups share this recordset.
      rs.Open(VerseByTextQuery(Trimmed(VerseList.Text())), &context_.connection);
      PlayCurrentVerseAudio();
      rs.Close();
      RecitationFollowTimer.SetEnabled(true);
    }
  }
  HighlightVerseInPage();
}

void QuranPanel::FollowRecitation() {
  const FollowStep step = DecideFollowStep(context_.recitationPlayer.State(), VerseList.SelectedIndex(),
                                           VerseList.Count(), SendFollowedVerse.Checked());
  // Covers two cases: -1 while the player has not stopped, and row 0 proposed for an empty list,
  // where 0 >= 0 returns.
  if (step.selectRow < 0 || step.selectRow >= VerseList.Count()) return;
  VerseList.SetSelectedIndex(step.selectRow);
  // SendCurrentVerse posts whatever the list has selected, so the new row must be selected before
  // it runs.
  if (step.send) SendCurrentVerse();
}

}  // namespace quran
