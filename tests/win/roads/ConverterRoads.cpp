// Roads of the audio and video converter: from the media tab's button through the converter window, as a
// person does it, against the stand-in converter in the program folder.
#include <windows.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "RoadFixture.h"
#include "UserActions.h"
#include "media/converter/ConverterTexts.h"
#include "shell/ShellTexts.h"
#include "support/controls/MediaPanelControls.h"

namespace roads {
namespace {

std::wstring TextOf(HWND hwnd) {
  wchar_t text[1024] = {};
  GetWindowTextW(hwnd, text, 1024);
  return text;
}

// The first window of the class among the descendants of parent whose text is text (any text when null).
HWND FindChild(HWND parent, const wchar_t* className, const wchar_t* text) {
  struct Search {
    const wchar_t* className;
    const wchar_t* text;
    HWND found;
  } search{className, text, nullptr};
  EnumChildWindows(
      parent,
      [](HWND child, LPARAM param) CALLBACK {
        auto* s = reinterpret_cast<Search*>(param);
        wchar_t name[64] = {};
        GetClassNameW(child, name, 64);
        if (lstrcmpiW(name, s->className) != 0 || (s->text && TextOf(child) != s->text)) return TRUE;
        s->found = child;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// The visible top-level window of this thread with the class (any class when null) and the caption.
HWND FindShown(const wchar_t* className, const std::wstring* caption) {
  struct Search {
    const wchar_t* className;
    const std::wstring* caption;
    HWND found;
  } search{className, caption, nullptr};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND hwnd, LPARAM param) CALLBACK {
        auto* s = reinterpret_cast<Search*>(param);
        wchar_t name[64] = {};
        GetClassNameW(hwnd, name, 64);
        if (!IsWindowVisible(hwnd) || (s->className && lstrcmpW(name, s->className) != 0) ||
            (s->caption && TextOf(hwnd) != *s->caption))
          return TRUE;
        s->found = hwnd;
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// What the person sees of the converter window and does in it. The window is modal: the person's steps run
// from a thread timer that its message loop runs while the media tab's button click waits.
class ConverterWindow {
 public:
  HWND window() const {
    static const std::wstring caption = std::wstring(media::kConverterCaptionIndent, L' ') + media::kConverterCaptionText;
    return FindShown(nullptr, &caption);
  }
  HWND Button(const wchar_t* caption) const { return FindChild(window(), L"Button", caption); }
  HWND Target() const { return FindChild(FindChild(window(), L"Button", media::kTargetFrameCaption), L"ComboBox", nullptr); }
  std::wstring Status() const { return TextOf(FindWindowExW(window(), nullptr, L"Static", nullptr)); }
  // A click that the window's own loop handles, so this step returns at once.
  void Press(const wchar_t* caption) const { PostMessageW(Button(caption), BM_CLICK, 0, 0); }
  // The entry picked in the target list, with the notification the list sends.
  void ChooseTarget(const std::wstring& target) const {
    HWND list = Target();
    const LRESULT row = SendMessageW(list, CB_FINDSTRINGEXACT, static_cast<WPARAM>(-1),
                                     reinterpret_cast<LPARAM>(target.c_str()));
    SendMessageW(list, CB_SETCURSEL, static_cast<WPARAM>(row), 0);
    SendMessageW(GetParent(list), WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
  }
};

// Runs the steps in turn, each on timer ticks until it returns true; after the limit the window is closed.
class Script {
 public:
  Script(std::vector<std::function<bool()>> steps, double limitSeconds = 60)
      : steps_(std::move(steps)), end_(GetTickCount64() + static_cast<ULONGLONG>(limitSeconds * 1000)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, &Script::Tick);
  }
  ~Script() {
    KillTimer(nullptr, timer_);
    current_ = nullptr;
  }
  bool Finished() const { return next_ == steps_.size(); }
  std::size_t StepsDone() const { return next_; }

 private:
  static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
    Script* self = current_;
    if (!self || self->running_ || self->Finished()) return;
    self->running_ = true;
    if (GetTickCount64() > self->end_) {
      if (HWND window = ConverterWindow().window()) PostMessageW(window, WM_CLOSE, 0, 0);
    } else if (self->steps_[self->next_]()) {
      ++self->next_;
    }
    self->running_ = false;
  }

  std::vector<std::function<bool()>> steps_;
  ULONGLONG end_;
  std::size_t next_ = 0;
  bool running_ = false;
  UINT_PTR timer_ = 0;
  static inline Script* current_ = nullptr;
};

class ConverterRoads : public RoadTest {
 protected:
  void SetUp() override {
    RoadTest::SetUp();
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring tests = path;
    tests = tests.substr(0, tests.rfind(L'\\'));
    const std::wstring standIn = tests + L"\\..\\..\\..\\tools\\fakeconverter\\avformat.dll";
    Start();
    ASSERT_TRUE(CopyFileW(standIn.c_str(), (ProgramFolder() + L"\\avformat.dll").c_str(), FALSE))
        << "the stand-in converter is not built";
  }

  std::wstring Source(const wchar_t* name, const char* orders) {
    const std::wstring source = ProgramFolder() + L"\\" + name;
    std::ofstream(source.c_str(), std::ios::binary) << orders;
    return source;
  }

  // Opens the converter from the media tab and runs the person's steps in it; returns once it is closed.
  void UseConverter(std::vector<std::function<bool()>> steps) {
    ShowTab(shell::kFeatureTabs[kMediaTab]);
    Script script(std::move(steps));
    Click(support::MediaPanelControls(main().mediaPanel).ConverterButton);
    EXPECT_TRUE(script.Finished()) << "stopped at step " << script.StepsDone();
    EXPECT_EQ(converter.window(), nullptr);
  }

  // Steps: the window is up, Browse picks the source in the open-file dialog, the target is chosen.
  std::vector<std::function<bool()>> PickSourceAndTarget(const std::wstring& source, const std::wstring& target) {
    return {[this] {
              if (!converter.window()) return false;
              converter.Press(media::kBrowseCaption);
              return true;
            },
            [source] {
              HWND dialog = FindShown(L"#32770", nullptr);
              if (!dialog) return false;
              for (int id : {0x47c, 0x480}) SetDlgItemTextW(dialog, id, source.c_str());
              PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
              return true;
            },
            [this, target] {
              if (FindShown(L"#32770", nullptr) || converter.Status().rfind(media::kLoadedPrefix, 0) != 0) return false;
              converter.ChooseTarget(target);
              converter.Press(media::kConvertCaption);
              return true;
            }};
  }

  ConverterWindow converter;
  static constexpr int kMediaTab = 6;
};

TEST_F(ConverterRoads, AFileConvertsWithProgressAndTheSuccessLine) {
  const std::wstring source = Source(L"clip.wav", "silence=1000\n");
  std::vector<std::wstring> seen;
  auto steps = PickSourceAndTarget(source, L"MP3 Sound (MP3)");
  steps.push_back([&] {
    const std::wstring status = converter.Status();
    if (seen.empty() || seen.back() != status) seen.push_back(status);
    if (status != media::kConvertedText) return false;
    converter.Press(media::kExitCaption);
    return true;
  });
  UseConverter(steps);
  EXPECT_NE(std::find(seen.begin(), seen.end(), media::kProgressTexts[1]), seen.end());
  EXPECT_EQ(seen.back(), media::kConvertedText);
  std::ifstream converted((ProgramFolder() + L"\\Tovimo\\clip.mp3").c_str(), std::ios::binary);
  EXPECT_TRUE(converted.good());
}

TEST_F(ConverterRoads, ARefusedTargetShowsTheFailureLine) {
  const std::wstring source = Source(L"clip.avi", "exit=1\nwrite=0\n");
  std::wstring last;
  auto steps = PickSourceAndTarget(source, L"AVI (MPEG4-XviD-Best Quality)");
  steps.push_back([&] {
    last = converter.Status();
    if (last.rfind(media::kFailedTextPrefix, 0) != 0) return false;
    converter.Press(media::kExitCaption);
    return true;
  });
  UseConverter(steps);
  EXPECT_EQ(last, L"فشل التحويل (1)");
}

TEST_F(ConverterRoads, CancellingALongConversionLeavesOtherConvertersRunning) {
  const std::wstring other = Source(L"other.wav", "forever=1\n");
  const std::wstring exe = ProgramFolder() + L"\\avformat.dll";
  std::wstring line = L"\"" + exe + L"\" -i \"" + other + L"\" \"" + other + L".out\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION process{};
  ASSERT_TRUE(CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, FALSE, CREATE_NO_WINDOW, nullptr, nullptr,
                             &startup, &process));
  CloseHandle(process.hThread);
  const std::wstring source = Source(L"long.wav", "forever=1\n");
  std::wstring last;
  auto steps = PickSourceAndTarget(source, L"WAVE Sound (WAV)");
  steps.push_back([&] {
    if (converter.Status() != media::kProgressTexts[2]) return false;
    converter.Press(media::kCancelCaption);
    return true;
  });
  steps.push_back([&] {
    last = converter.Status();
    if (last != media::kCancelledText) return false;
    converter.Press(media::kExitCaption);
    return true;
  });
  UseConverter(steps);
  EXPECT_EQ(last, media::kCancelledText);
  EXPECT_EQ(WaitForSingleObject(process.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  TerminateProcess(process.hProcess, 0);
  CloseHandle(process.hProcess);
}

TEST_F(ConverterRoads, TheChosenTargetComesBackAtTheNextShowing) {
  UseConverter({[this] {
    if (!converter.window()) return false;
    converter.ChooseTarget(L"Zune WMV");
    converter.Press(media::kExitCaption);
    return true;
  }});
  std::wstring shown;
  UseConverter({[&] {
    if (!converter.window()) return false;
    shown = TextOf(converter.Target());
    converter.Press(media::kExitCaption);
    return true;
  }});
  EXPECT_EQ(shown, L"Zune WMV");
}

}  // namespace
}  // namespace roads
