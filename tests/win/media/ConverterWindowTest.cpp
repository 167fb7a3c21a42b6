/*
 * Drives a real converter window with the messages that clicks and list picks produce, then checks
 * its controls, the stored settings and the files left behind. One in-memory store serves all
 * showings within a test, so a second load reads what the first close wrote. Conversions run as
 * separate processes that take their behaviour from the source file's text, such as "exit=3", and
 * go on after the click has returned, so their outcome is waited for. A click that opens a dialog
 * returns only once the dialog closes, so the DialogDriver that answers it has to exist before the
 * click.
 */
#include "media/converter/ConverterWindow.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "ConverterFixture.h"
#include "DialogDriver.h"
#include "media/converter/ConverterTexts.h"
#include "settings/MemorySettingsStore.h"

namespace media {
namespace {

class ConverterWindowTest : public ConverterFolder {
 protected:
  void SetUp() override {
    ConverterFolder::SetUp();
    // The null owner leaves the window without a main window, and nothing is loaded until Loaded()
    // is called.
    window = std::make_unique<ConverterWindow>(store, folder, nullptr);
  }
  void TearDown() override {
    // The window goes first, because it was given the path of the folder that the base then tears
    // down.
    window.reset();
    ConverterFolder::TearDown();
  }

  // The window loaded and shown, without the modal loop, so that the test drives it.
  ConverterWindow::Window& Loaded() {
    // Load comes first because Controls() gives null while nothing is loaded. The returned
    // reference holds until the window closes; a test that closes it calls Loaded() again for the
    // next showing.
    converter().Load();
    converter().Controls()->form.Show();
    return *converter().Controls();
  }
  ConverterWindow& converter() { return *window; }

  // The message is sent, not posted, so the button's handler has finished when this returns, along
  // with any dialog it opened.
  static void Click(tovimo::ui::Control& button) { SendMessageW(button.hwnd(), BM_CLICK, 0, 0); }

  // Chooses the entry with exactly this text, as the user's pick in the list does.
  static void Choose(tovimo::ui::ComboBox& box, const std::wstring& text) {
    // The start index -1 searches the whole list. A text that is not there gives -1, which the
    // next message takes as "select nothing", so a misspelt entry leaves the box empty and reports
    // no failure here.
    const LRESULT index = SendMessageW(box.hwnd(), CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                       reinterpret_cast<LPARAM>(text.c_str()));
    SendMessageW(box.hwnd(), CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    // CB_SETCURSEL changes the selection without notifying anyone. The parent learns of a user's
    // pick by CBN_SELCHANGE, so that has to be sent by hand or the window would not react to the
    // choice.
    SendMessageW(GetParent(box.hwnd()), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(box.hwnd()), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(box.hwnd()));
  }

  // Picks the source through the Browse button's dialog.
  void Browse(ConverterWindow::Window& w, const std::wstring& path) {
    // The driver's thread timer fires inside the dialog's own message loop, the only place where
    // this thread still runs code during the click.
    DialogDriver driver([&](HWND dialog) { DialogDriver::OpenFile(dialog, path); });
    Click(w.BrowseButton);
    // A failed assertion here leaves only this helper; the calling test carries on.
    ASSERT_TRUE(driver.Acted());
  }

  // The default text tells a key that was never written from one stored as an empty string.
  std::wstring Stored(const wchar_t* key) { return store.Read(L"VarivizUV", L"Options", key, L"<missing>"); }

  // The state after a conversion or a refusal: Cancel is hidden yet enabled. A freshly loaded
  // window still shows Cancel, so this is false until a Convert click has run its course.
  static bool Idle(ConverterWindow::Window& w) {
    return w.ConvertButton.Enabled() && w.BrowseButton.Enabled() && w.CancelButton.Enabled() &&
           !w.CancelButton.Visible();
  }

  // Declared before the window, so it is destroyed after it, and it outlives each showing.
  settings::MemorySettingsStore store;
  std::unique_ptr<ConverterWindow> window;
};

TEST_F(ConverterWindowTest, FirstUseShowsTheDefaultsAndTheFullListsWithTheCustomControlsOff) {
  ConverterWindow::Window& w = Loaded();
  EXPECT_EQ(w.form.Caption(), std::wstring(42, L' ') + L"(Tovimo  (محول صوت وفيديو");
  EXPECT_EQ(w.Combo[0].Text(), kDefaultTarget);
  // Indexes follow Combo[0] to Combo[8]. The first count, 29, includes the custom entry at the top
  // of the target list.
  const int counts[] = {29, 72, 7, 46, 8, 4, 5, 10, 40};
  // The null first entry skips the text and disabled checks for the target box, whose text is
  // compared above and which has to stay usable to leave the preset.
  const wchar_t* texts[] = {nullptr, L"mpeg4", L"360", L"mp2", L"128", L"44100", L"29.97", L"320x240", L".avi"};
  for (std::size_t i = 0; i < 9; ++i) {
    EXPECT_EQ(w.Combo[i].Count(), counts[i]) << "Combo" << i + 1;
    if (texts[i]) {
      EXPECT_EQ(w.Combo[i].Text(), texts[i]) << "Combo" << i + 1;
      EXPECT_FALSE(w.Combo[i].Enabled()) << "Combo" << i + 1;
    }
  }
  EXPECT_EQ(w.Combo[0].Item(0), kCustomFormat);
  EXPECT_FALSE(w.SameQualityBox.Checked());
  EXPECT_FALSE(w.DeInterlaceBox.Checked());
  EXPECT_FALSE(w.Options.Value(0));
  EXPECT_TRUE(w.Options.Value(1));
  EXPECT_FALSE(w.SameQualityBox.Enabled());
  EXPECT_FALSE(IsWindowEnabled(w.Options.OptionHwnd(1)));
  EXPECT_EQ(w.StatusLabel.Text(), L"");
  EXPECT_EQ(w.OutputFolderBox.Text(), folder + L"\\Tovimo\\");
  EXPECT_TRUE(Exists(folder + L"\\Tovimo"));
  EXPECT_TRUE(w.CancelButton.Visible());
  EXPECT_TRUE(w.CancelButton.Enabled());
  // Both panels lie inside the window, where the user can reach them.
  RECT client, frame;
  GetClientRect(w.form.hwnd(), &client);
  GetWindowRect(w.AudioFrame.hwnd(), &frame);
  // GetWindowRect gives screen coordinates and GetClientRect gives client ones, so the frame is
  // mapped before comparing. The count is 2 because a RECT is converted as two points.
  MapWindowPoints(nullptr, w.form.hwnd(), reinterpret_cast<POINT*>(&frame), 2);
  EXPECT_LE(frame.right, client.right);
}

TEST_F(ConverterWindowTest, CustomFormatEnablesTheTwelveControlsAtTheNextTimerTick) {
  ConverterWindow::Window& w = Loaded();
  Choose(w.Combo[0], kCustomFormat);
  // Still off straight after the pick: the choice alone enables nothing, the window's timer does.
  EXPECT_FALSE(w.Combo[8].Enabled());
  // Only the last box is waited for; the others are checked without a further wait, so they have
  // to change in the same tick. The twelve are eight boxes, two check boxes and two options.
  ASSERT_TRUE(WaitUntil([&] { return w.Combo[8].Enabled(); }, 1.5));
  for (std::size_t i = 1; i < 9; ++i) EXPECT_TRUE(w.Combo[i].Enabled()) << i;
  EXPECT_TRUE(w.SameQualityBox.Enabled());
  EXPECT_TRUE(w.DeInterlaceBox.Enabled());
  EXPECT_TRUE(IsWindowEnabled(w.Options.OptionHwnd(0)));
  Choose(w.Combo[0], L"Zune WMV");
  ASSERT_TRUE(WaitUntil([&] { return !w.Combo[8].Enabled(); }, 1.5));
  EXPECT_FALSE(IsWindowEnabled(w.Options.OptionHwnd(0)));
}

// Covers both ways of closing, the Exit button and Close(), and checks that loading stored choices
// neither alters them nor adds them to the lists.
TEST_F(ConverterWindowTest, TheChoicesSurviveTwoShowingsWithoutDuplicateEntries) {
  {
    ConverterWindow::Window& w = Loaded();
    Choose(w.Combo[0], kCustomFormat);
    w.Combo[1].SetText(L"h264");
    // Typed text is kept as it stands, here and in the next box, even when it is no entry of the
    // list.
    w.Combo[2].SetText(L"999");
    w.Combo[3].SetText(L"mp3 -f wav");
    w.Combo[4].SetText(L"64");
    w.Combo[5].SetText(L"22050");
    w.Combo[6].SetText(L"25");
    w.Combo[7].SetText(L"640x480");
    w.Combo[8].SetText(L".mp4");
    w.SameQualityBox.SetChecked(true);
    w.Options.SetValue(0, true);
    // Exit saves and unloads, so the reference is dead from here on; the block around it keeps it
    // from being used later.
    Click(w.ExitButton);
    EXPECT_FALSE(converter().Loaded());
  }
  // The keys do not run parallel to the boxes: Op1 to Op8 are Combo[0] to Combo[7], but Combo[8]
  // is Op13. Between them, Op9 and Op10 hold the check boxes as 1 or 0, and Op11 and Op12 hold the
  // options as True or False.
  const struct {
    const wchar_t* key;
    const wchar_t* text;
  } stored[] = {{L"Op1", kCustomFormat}, {L"Op2", L"h264"},  {L"Op3", L"999"},     {L"Op4", L"mp3 -f wav"},
                {L"Op5", L"64"},         {L"Op6", L"22050"}, {L"Op7", L"25"},      {L"Op8", L"640x480"},
                {L"Op9", L"1"},          {L"Op10", L"0"},    {L"Op11", L"True"},   {L"Op12", L"False"},
                {L"Op13", L".mp4"}};
  for (const auto& s : stored) EXPECT_EQ(Stored(s.key), s.text) << s.key;
  // The first round reads what Exit stored, the second what Close() stored after a load, so a
  // value that changed on the way through would show in the second round or in the final check.
  for (int showing = 0; showing < 2; ++showing) {
    ConverterWindow::Window& w = Loaded();
    EXPECT_EQ(w.Combo[0].Text(), kCustomFormat);
    EXPECT_EQ(w.Combo[0].Count(), 29);
    EXPECT_EQ(w.Combo[1].Count(), 72);
    EXPECT_EQ(w.Combo[2].Text(), L"999");
    EXPECT_EQ(w.Combo[3].Text(), L"mp3 -f wav");
    EXPECT_EQ(w.Combo[8].Text(), L".mp4");
    EXPECT_TRUE(w.SameQualityBox.Checked());
    EXPECT_FALSE(w.DeInterlaceBox.Checked());
    EXPECT_TRUE(w.Options.Value(0));
    EXPECT_FALSE(w.Options.Value(1));
    // No wait here: a stored custom format enables the controls during the load, without the
    // timer.
    EXPECT_TRUE(w.Combo[8].Enabled());
    converter().Close();
  }
  for (const auto& s : stored) EXPECT_EQ(Stored(s.key), s.text) << s.key;
}

// A key that exists but is empty is a separate case from the missing key of a first use; both end
// in .avi.
TEST_F(ConverterWindowTest, AStoredEmptyExtensionShowsAvi) {
  store.Write(L"VarivizUV", L"Options", L"Op13", L"");
  EXPECT_EQ(Loaded().Combo[8].Text(), L".avi");
}

TEST_F(ConverterWindowTest, BrowseShowsTheChosenFileAndConvertRunsTheTargetToTheOutputFolder) {
  ConverterWindow::Window& w = Loaded();
  const std::wstring source = Source(L"my clip.wav", "silence=700\n");
  Browse(w, source);
  EXPECT_EQ(w.SourceFileBox.Text(), source);
  EXPECT_EQ(w.StatusLabel.Text(), L"Loaded my clip.wav");
  Choose(w.Combo[0], L"MP3 Sound (MP3)");
  Click(w.ConvertButton);
  // The click has returned while the conversion still runs, so the busy state can be seen at once.
  EXPECT_FALSE(w.ConvertButton.Enabled());
  EXPECT_FALSE(w.BrowseButton.Enabled());
  EXPECT_TRUE(w.CancelButton.Visible());
  // The intermediate text has to be caught before the idle state, as the final text replaces it.
  ASSERT_TRUE(WaitUntil([&] { return w.StatusLabel.Text() == kProgressTexts[1]; }));
  ASSERT_TRUE(WaitUntil([&] { return Idle(w); }));
  EXPECT_EQ(w.StatusLabel.Text(), kConvertedText);
  // The output folder, the source's name without its extension, and the extension of the chosen
  // target: "my clip.wav" becomes "my clip.mp3".
  const std::wstring destination = folder + L"\\Tovimo\\my clip.mp3";
  EXPECT_EQ(ReadFile(destination), ReadFile(source));
  const auto arguments = LoggedArguments(source);
  // Asserted, not expected, because the next checks index into the list.
  ASSERT_EQ(arguments.size(), 15u);
  EXPECT_EQ(arguments[3], "-y");
  EXPECT_EQ(arguments[4], "-f");
  EXPECT_EQ(arguments[5], "mp3");
}

TEST_F(ConverterWindowTest, ConvertWithoutASourceOpensTheDialogAndCancelledChangesNothing) {
  ConverterWindow::Window& w = Loaded();
  DialogDriver driver([](HWND dialog) {
    // Texts puts the dialog's caption before its static texts, so front() is the title.
    EXPECT_EQ(DialogDriver::Texts(dialog).front(), L"Select File To Convert");
    // Posted, so this callback returns before the dialog handles the cancel and closes.
    PostMessageW(dialog, WM_COMMAND, IDCANCEL, 0);
  });
  Click(w.ConvertButton);
  EXPECT_TRUE(driver.Acted());
  EXPECT_EQ(w.SourceFileBox.Text(), L"");
  EXPECT_EQ(w.StatusLabel.Text(), L"");
  EXPECT_TRUE(w.ConvertButton.Enabled());
}

TEST_F(ConverterWindowTest, AStoredTargetNotInTheListEndsInNotSupportedAndIdle) {
  store.Write(L"VarivizUV", L"Options", L"Op1", L"Betamax");
  ConverterWindow::Window& w = Loaded();
  // A stored name that matches no entry selects nothing, and the name itself is dropped, so the
  // box reads as empty.
  EXPECT_EQ(w.Combo[0].SelectedIndex(), -1);
  EXPECT_EQ(w.Combo[0].Text(), L"");
  const std::wstring source = Source(L"a.wav", "");
  Browse(w, source);
  std::vector<std::wstring> texts;
  {
    DialogDriver driver([&](HWND box) {
      texts = DialogDriver::Texts(box);
      DialogDriver::PressOk(box);
    });
    Click(w.ConvertButton);
    ASSERT_TRUE(driver.Acted());
  }
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front(), L"Not Supported");
  // The two spaces after the colon enclose the empty target name: the message quotes the box's
  // text, not the stored "Betamax".
  EXPECT_NE(std::find(texts.begin(), texts.end(), L"Error:  is not defined."), texts.end());
  EXPECT_TRUE(Idle(w));
  EXPECT_EQ(w.StatusLabel.Text(), L"Loaded a.wav");
  // No argument log beside the source shows that no converter was started for it.
  EXPECT_FALSE(Exists(source + L".args"));
}

TEST_F(ConverterWindowTest, CancelWhileIdleEndsNothingAndDuringAConversionShowsTheCancel) {
  ConverterWindow::Window& w = Loaded();
  // A converter process that this window did not start. It has to survive both cancels below, so
  // the window may end only its own child.
  HANDLE other = StartOtherStandIn(Source(L"other.wav", "forever=1\n"));
  Click(w.CancelButton);
  EXPECT_FALSE(w.CancelButton.Enabled());
  EXPECT_TRUE(w.ConvertButton.Enabled());
  // A condition that never holds makes this a plain pause of 0.3 seconds, time for a wrongly ended
  // process to be gone.
  WaitUntil([] { return false; }, 0.3);
  EXPECT_TRUE(StillRunning(other));

  Browse(w, Source(L"a.wav", "forever=1\n"));
  Choose(w.Combo[0], L"WAVE Sound (WAV)");
  Click(w.ConvertButton);
  // The idle cancel above left the button disabled; starting a conversion enables it again.
  EXPECT_TRUE(w.CancelButton.Enabled());
  // Waiting for this text makes sure the conversion is well under way when Cancel is clicked.
  ASSERT_TRUE(WaitUntil([&] { return w.StatusLabel.Text() == kProgressTexts[2]; }));
  Click(w.CancelButton);
  // Cancel turns itself off at once, and the return to idle enables it again, which Idle()
  // includes.
  EXPECT_FALSE(w.CancelButton.Enabled());
  ASSERT_TRUE(WaitUntil([&] { return Idle(w); }));
  EXPECT_EQ(w.StatusLabel.Text(), kCancelledText);
  EXPECT_TRUE(StillRunning(other));
}

TEST_F(ConverterWindowTest, RefusalsShowTheirTextAndReturnToIdle) {
  ConverterWindow::Window& w = Loaded();
  const std::wstring source = Source(L"a.wav", "");
  Browse(w, source);
  // The source's own folder with its own extension names the source itself.
  w.OutputFolderBox.SetText(folder);
  // With the output folder set to the source's own, the WAV target gives a.wav again, the source
  // itself. The refusal comes within the click, so nothing is waited for.
  Choose(w.Combo[0], L"WAVE Sound (WAV)");
  Click(w.ConvertButton);
  EXPECT_EQ(w.StatusLabel.Text(), kSameFileRefused);
  EXPECT_TRUE(Idle(w));

  // The library is removed only now, after the window has loaded, so its presence has to be looked
  // up at the Convert click.
  DeleteFileW((folder + L"\\avformat.dll").c_str());
  Choose(w.Combo[0], L"MP3 Sound (MP3)");
  Click(w.ConvertButton);
  EXPECT_EQ(w.StatusLabel.Text(), L"Unable to locate avformat.dll");
  EXPECT_TRUE(Idle(w));
}

TEST_F(ConverterWindowTest, AFailingConverterShowsItsExitCode) {
  ConverterWindow::Window& w = Loaded();
  Browse(w, Source(L"a.wav", "exit=3\n"));
  // No target is picked, so the default one runs. The child's exit code, 3, ends up in the text,
  // and a failure returns to idle as a success does.
  Click(w.ConvertButton);
  ASSERT_TRUE(WaitUntil([&] { return Idle(w); }));
  EXPECT_EQ(w.StatusLabel.Text(), L"فشل التحويل (3)");
}

TEST_F(ConverterWindowTest, ClosingMidConversionEndsTheChildAndSaves) {
  ConverterWindow::Window& w = Loaded();
  const std::wstring source = Source(L"a.wav", "forever=1\n");
  Browse(w, source);
  Choose(w.Combo[0], L"Zune WMV");
  Click(w.ConvertButton);
  HANDLE child = nullptr;
  // The close has to meet a running child. The handle is taken beforehand because it stays valid
  // for waiting after the process has ended.
  ASSERT_TRUE(WaitUntil([&] { return (child = StandInProcess(source)) != nullptr; }));
  // Closing by the title bar takes the same path as Exit as far as saving goes; w must not be used
  // after this.
  SendMessageW(w.form.hwnd(), WM_CLOSE, 0, 0);
  EXPECT_FALSE(converter().Loaded());
  EXPECT_EQ(WaitForSingleObject(child, 5000), WAIT_OBJECT_0);
  CloseHandle(child);
  EXPECT_EQ(Stored(L"Op1"), L"Zune WMV");
  // The next showing starts idle.
  ConverterWindow::Window& again = Loaded();
  EXPECT_TRUE(again.ConvertButton.Enabled());
  EXPECT_EQ(again.StatusLabel.Text(), L"");
}

TEST_F(ConverterWindowTest, ShownModallyOwnedByTheMainWindowAndTopmost) {
  tovimo::ui::Form owner;
  ASSERT_TRUE(owner.Create({.caption = L"owner", .bounds = {0, 0, 300, 200}, .visible = true}));
  ConverterWindow shown{store, folder, owner.hwnd()};
  bool ownerDisabled = false, owned = false, topmost = false, visible = false;
  // ShowConverter blocks in its modal loop, so the checks run from a timer that ticks inside it
  // and leave their results in locals for afterwards.
  tovimo::ui::Timer check;
  check.onTick = [&] {
    ConverterWindow::Window* w = shown.Controls();
    // A tick can come before the window is loaded; the next one tries again.
    if (!w) return;
    // Stopped before the click below, so no further tick looks at a window that is closing.
    check.SetEnabled(false);
    visible = IsWindowVisible(w->form.hwnd());
    ownerDisabled = !IsWindowEnabled(owner.hwnd());
    owned = GetWindow(w->form.hwnd(), GW_OWNER) == owner.hwnd();
    topmost = (GetWindowLongPtrW(w->form.hwnd(), GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
    // Ends the modal loop; without it ShowConverter would not return.
    Click(w->ExitButton);
  };
  check.SetInterval(100);
  check.SetEnabled(true);
  shown.ShowConverter();
  EXPECT_TRUE(visible);
  EXPECT_TRUE(ownerDisabled);
  EXPECT_TRUE(owned);
  EXPECT_TRUE(topmost);
  EXPECT_TRUE(IsWindowEnabled(owner.hwnd()));
  EXPECT_FALSE(shown.Loaded());
  // Closing stores the default target although nothing was picked.
  EXPECT_EQ(Stored(L"Op1"), kDefaultTarget);
}

}  // namespace
}  // namespace media
