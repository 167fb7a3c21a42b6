// The media tab's file dialogs (the playlist's, the recording's save, the converter's source) with the
// platform's dialogs, answered as a person answers them.
#include "media/PlaylistFileDialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <optional>

#include "DialogAnswers.h"
#include "media/MainCommonDialog.h"
#include "media/converter/SourceFileDialog.h"
#include "ui/Form.h"

namespace media {
namespace {

using ::testing::ElementsAre;

class FileDialogTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(owner.Create({.caption = L"owner"}));
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    // The process id keeps test runs going on at the same time out of each other's folder.
    folder = std::wstring(temp) + L"tovimo-dialog-" + std::to_wstring(GetCurrentProcessId());
    CreateDirectoryW(folder.c_str(), nullptr);
    // The files have to exist, since an open dialog can turn down names it does not find.
    for (const wchar_t* name : {L"\\one.mp3", L"\\two b.wav"}) std::ofstream((folder + name).c_str()) << "x";
    dialog.hwnd = owner.hwnd();
    dialog.Flags = 0x81200;
  }
  void TearDown() override {
    // RemoveDirectoryW removes only an empty folder, so the files go first.
    for (const wchar_t* name : {L"\\one.mp3", L"\\two b.wav"}) DeleteFileW((folder + name).c_str());
    RemoveDirectoryW(folder.c_str());
  }
  // The person types text into the name field of the dialog that show opens and presses the dialog's button;
  // returns the field's text as the dialog opened.
  static std::wstring AnswerTo(const std::function<void()>& show, const std::wstring& text) {
    std::wstring shown;
    bool read = false;
    DialogAnswers answers([&](HWND box) {
      // Boxes without a name field are passed over and do not count as read.
      if (!DialogAnswers::HasNameBox(box)) return;
      wchar_t field[512] = {};
      // Both control ids are tried because the name field's id depends on the kind of dialog. An
      // empty or absent field reads as 0 characters and leaves shown empty.
      for (int id : {0x47c, 0x480})
        if (!read && GetDlgItemTextW(box, id, field, 512)) shown = field;
      // From here on the opening text is kept: a repeated call would otherwise read back the text
      // typed below.
      read = true;
      DialogAnswers::EnterName(box, text);
    });
    show();
    // Fails when no dialog with a name field appeared, so an empty result is not mistaken for an
    // empty field.
    EXPECT_TRUE(read);
    return shown;
  }
  std::wstring Answer(const std::wstring& text, bool save = false) {
    return AnswerTo([&] { save ? dialog.ShowSave() : dialog.ShowOpen(); }, text);
  }

  tovimo::ui::Form owner;
  PlaylistFileDialog dialog;
  std::wstring folder;
};

TEST_F(FileDialogTest, TwoQuotedNamesGiveTheFolderAndBothNames) {
  {
    DialogAnswers answers(DialogAnswers::ChooseIn(folder, L"\"one.mp3\" \"two b.wav\""));
    dialog.ShowOpen();
  }
  std::vector<std::wstring> list;
  PlaylistFileDialog::ParseMultiFileName(dialog.Filename, list);
  // Several files give the folder first and then bare names, so two files make three entries.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[1], L"one.mp3");
  EXPECT_EQ(list[2], L"two b.wav");
  // The folder is checked by finding a file through it, not by comparing strings, because the
  // dialog may spell the same folder differently.
  EXPECT_EQ(GetFileAttributesW((list[0] + L"\\" + list[1]).c_str()) != INVALID_FILE_ATTRIBUTES, true) << list[0];
}

TEST_F(FileDialogTest, OneFileGivesItsPathAndTheNextDialogStartsEmpty) {
  Answer(folder + L"\\one.mp3");
  std::vector<std::wstring> list;
  PlaylistFileDialog::ParseMultiFileName(dialog.Filename, list);
  // A single file is not split: the one entry is the full path.
  EXPECT_THAT(list, ElementsAre(folder + L"\\one.mp3"));
  // Filename still holds the first path at this point, yet the field opens empty.
  EXPECT_EQ(Answer(folder + L"\\one.mp3"), L"");
}

TEST_F(FileDialogTest, ACancelGivesAnEmptyNameAndNoList) {
  DialogAnswers answers([](HWND box) { PostMessageW(box, WM_COMMAND, IDCANCEL, 0); });
  // An earlier name has to be cleared by the cancel, or the caller would take it for a new choice.
  dialog.Filename = L"earlier";
  dialog.ShowOpen();
  // Shows that the dialog was really met, as an empty name alone would not.
  EXPECT_GE(DialogAnswers::Polls(), 1);
  EXPECT_EQ(dialog.Filename, L"");
  std::vector<std::wstring> list;
  PlaylistFileDialog::ParseMultiFileName(dialog.Filename, list);
  EXPECT_TRUE(list.empty());
}

TEST_F(FileDialogTest, TheSaveDialogAddsMp3) {
  dialog.Flags = 0;
  // A name without an extension gets .mp3, while the second one keeps its .MP3: the match ignores
  // case, so there is no talk.MP3.mp3.
  Answer(folder + L"\\talk", true);
  EXPECT_EQ(dialog.Filename, folder + L"\\talk.mp3");
  Answer(folder + L"\\talk.MP3", true);
  EXPECT_EQ(dialog.Filename, folder + L"\\talk.MP3");
}

TEST_F(FileDialogTest, TheRecordingIsSavedUnderTheTypedNameNotTheLongerOneItOpenedWith) {
  // Longer than the whole path typed, so the dialog's answer leaves part of it in the name buffer.
  const std::wstring stored = std::wstring(200, L'n') + L".wav";
  std::optional<std::wstring> chosen;
  const std::wstring shown =
      AnswerTo([&] { chosen = ShowRecordingSaveDialog(owner.hwnd(), folder, stored); }, folder + L"\\talk.wav");
  EXPECT_EQ(shown, stored);
  // The whole string is compared, so leftover characters behind the typed path would fail here
  // even if they followed a terminator.
  EXPECT_EQ(chosen, folder + L"\\talk.wav");
}

TEST_F(FileDialogTest, TheConverterGetsTheSourcesPathAndItsNameAlone) {
  ChosenFile chosen;
  AnswerTo([&] { chosen = ShowSourceFileDialog(owner.hwnd()); }, folder + L"\\two b.wav");
  EXPECT_EQ(chosen.path, folder + L"\\two b.wav");
  EXPECT_EQ(chosen.title, L"two b.wav");
}

TEST_F(FileDialogTest, ACancelledSaveGivesNothing) {
  DialogAnswers answers([](HWND box) { PostMessageW(box, WM_COMMAND, IDCANCEL, 0); });
  // Here a cancel is an absent value, unlike the playlist dialog's empty name.
  EXPECT_EQ(ShowRecordingSaveDialog(owner.hwnd(), folder, L"talk.wav"), std::nullopt);
}

}  // namespace
}  // namespace media
