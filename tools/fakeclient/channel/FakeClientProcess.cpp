#include "channel/FakeClientProcess.h"

#include <cstdlib>

#include "channel/ChannelProtocol.h"

namespace fakeclient {

namespace {

constexpr wchar_t kReplyWindowClass[] = L"TovimoFakeClientReply";
constexpr wchar_t kMainWindowClass[] = L"seinfeld_superman";
constexpr DWORD kStartPatienceMs = 60000;
constexpr DWORD kQuitPatienceMs = 10000;

struct MainWindowSearch {
  DWORD processId;
  HWND found;
};

// Called by EnumWindows for each top-level window until it returns FALSE. Process and class must
// both match, so a main window of another running instance is passed over.
BOOL CALLBACK FindMainWindowOf(HWND window, LPARAM lParam) {
  auto& search = *reinterpret_cast<MainWindowSearch*>(lParam);
  DWORD owner = 0;
  GetWindowThreadProcessId(window, &owner);
  wchar_t className[64] = {};
  GetClassNameW(window, className, 64);
  if (owner == search.processId && std::wstring_view(className) == kMainWindowClass) {
    search.found = window;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

FakeClientProcess::FakeClientProcess(const std::wstring& arguments) {
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof wc;
  wc.lpfnWndProc = &ReplyProc;
  wc.hInstance = GetModuleHandleW(nullptr);
  wc.lpszClassName = kReplyWindowClass;
  // For a second object in the same process this fails because the class exists already, and the
  // window below is created from the first registration.
  RegisterClassExW(&wc);
  // A message-only window is never shown or enumerated, yet it can receive the WM_COPYDATA
  // replies.
  replyWindow_ = CreateWindowExW(0, kReplyWindowClass, L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
  // ReplyProc finds the object through this pointer, so the object must stay at the same address
  // while the window exists. Until this line runs, ReplyProc sees null.
  SetWindowLongPtrW(replyWindow_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

  const std::wstring path = StandInPath();
  // The quotes keep a path with spaces together as the first argument. The string is a local,
  // writable one because CreateProcessW may modify the buffer it is given.
  std::wstring commandLine = L"\"" + path + L"\"";
  if (!arguments.empty()) commandLine += L" " + arguments;
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &process_)) {
    whyNotRunning_ = L"CreateProcess failed with error " + std::to_wstring(GetLastError());
    // Zeroed handles tell the destructor that there is no process to wait for.
    process_ = {};
    return;
  }
  const DWORD startedAt = GetTickCount();
  MainWindowSearch search{process_.dwProcessId, nullptr};
  // The unsigned difference stays right when the tick count wraps: from 0xFFFFFF00 to 0x00000100
  // gives 0x200, or 512 ms.
  while (!search.found && GetTickCount() - startedAt < kStartPatienceMs) {
    // Serves as the pause between two searches too, and ends the loop early when the process exits
    // before showing its window.
    if (WaitForSingleObject(process_.hProcess, 20) == WAIT_OBJECT_0) break;
    EnumWindows(&FindMainWindowOf, reinterpret_cast<LPARAM>(&search));
  }
  mainWindow_ = search.found;
  DWORD exitCode = STILL_ACTIVE;
  if (mainWindow_) return;
  // A process that has ended reports its own exit code; one that still runs reports STILL_ACTIVE,
  // and then the wait ran out. Such a process is left running until the destructor.
  if (GetExitCodeProcess(process_.hProcess, &exitCode) && exitCode != STILL_ACTIVE) {
    whyNotRunning_ = L"it ended with exit code " + std::to_wstring(exitCode);
  } else {
    whyNotRunning_ = L"no main window within " + std::to_wstring(kStartPatienceMs) + L" ms";
  }
}

FakeClientProcess::~FakeClientProcess() {
  if (process_.hProcess) {
    // Without a main window there is nobody to ask, so a process that still runs is terminated
    // once the quit patience is over.
    if (mainWindow_) Call({kQuit});
    if (WaitForSingleObject(process_.hProcess, kQuitPatienceMs) != WAIT_OBJECT_0) {
      TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
  }
  // Destroyed last, because the quit request above still names it as the reply window. It has to
  // happen on the thread that constructed the object.
  if (replyWindow_) DestroyWindow(replyWindow_);
}

LRESULT CALLBACK FakeClientProcess::ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    auto* self = reinterpret_cast<FakeClientProcess*>(GetWindowLongPtrW(window, GWLP_USERDATA));
    const auto& data = *reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    if (self && data.dwData == kChannelTag) {
      // The data is valid only while this message is handled, hence the copy. cbData counts bytes:
      // the reply "ok" arrives as 4 bytes and gives 2 characters.
      self->reply_.assign(static_cast<const wchar_t*>(data.lpData), data.cbData / sizeof(wchar_t));
      return TRUE;
    }
    return FALSE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring FakeClientProcess::Call(const std::vector<std::wstring>& fields) {
  // Cleared first, so a request that gets no answer returns empty text and not the previous reply.
  reply_.clear();
  if (!mainWindow_) return reply_;
  std::wstring request = JoinFields(fields, kFieldSeparator);
  // Points into request, which therefore has to outlive the send. The length goes in bytes,
  // without a terminator.
  COPYDATASTRUCT data{kChannelTag, static_cast<DWORD>(request.size() * sizeof(wchar_t)), request.data()};
  SendMessageW(mainWindow_, WM_COPYDATA, reinterpret_cast<WPARAM>(replyWindow_), reinterpret_cast<LPARAM>(&data));
  return reply_;
}

// Like the other methods that change a room, it drops the reply, so a refusal is not reported to
// the caller.
void FakeClientProcess::OpenRoom(const std::wstring& title, bool containerLayout) {
  Call({kOpenRoom, title, containerLayout ? kLayoutContainer : kLayoutPlain});
}
void FakeClientProcess::OpenOlderRoom(const std::wstring& title) { Call({kOpenRoom, title, kLayoutOlder}); }
void FakeClientProcess::CloseRoom(const std::wstring& title) { Call({kCloseRoom, title}); }
void FakeClientProcess::AddLine(const std::wstring& title, const std::wstring& line) { Call({kAddLine, title, line}); }
void FakeClientProcess::AddJoin(const std::wstring& title, const std::wstring& nick) { Call({kAddJoin, title, nick}); }
void FakeClientProcess::AddWhisper(const std::wstring& title, const std::wstring& sender, const std::wstring& message) {
  Call({kAddWhisper, title, sender, message});
}
void FakeClientProcess::AddWhisperBlock(const std::wstring& title, const std::wstring& header,
                                        const std::wstring& message) {
  Call({kAddWhisperBlock, title, header, message});
}
void FakeClientProcess::FillHistory(const std::wstring& title, int lines) {
  Call({kFillHistory, title, std::to_wstring(lines)});
}
void FakeClientProcess::ClearHistory(const std::wstring& title) { Call({kClearHistory, title}); }
void FakeClientProcess::DropOldestLines(const std::wstring& title, int lines) {
  Call({kDropOldestLines, title, std::to_wstring(lines)});
}
void FakeClientProcess::DropOldestCharacters(const std::wstring& title, int characters) {
  Call({kDropOldestCharacters, title, std::to_wstring(characters)});
}
void FakeClientProcess::DropOldestHalf(const std::wstring& title) { Call({kDropOldestHalf, title}); }
void FakeClientProcess::SetNicks(const std::wstring& title, const std::vector<std::wstring>& nicks) {
  std::vector<std::wstring> fields{kSetNicks, title};
  // The rows follow the title as separate fields, so their number is implied by the length of the
  // request.
  fields.insert(fields.end(), nicks.begin(), nicks.end());
  Call(fields);
}
void FakeClientProcess::SelectNick(const std::wstring& title, int row) {
  Call({kSelectNick, title, std::to_wstring(row)});
}
void FakeClientProcess::TypeDraft(const std::wstring& title, const std::wstring& text, int selectionStart,
                                  int selectionEnd) {
  Call({kTypeDraft, title, text, std::to_wstring(selectionStart), std::to_wstring(selectionEnd)});
}
void FakeClientProcess::PressEnter(const std::wstring& title) { Call({kPressEnter, title}); }
void FakeClientProcess::CutDraft(const std::wstring& title) { Call({kCutDraft, title}); }
void FakeClientProcess::SetLineDelay(const std::wstring& title, int milliseconds) {
  Call({kLineDelay, title, std::to_wstring(milliseconds)});
}

InputBoxState FakeClientProcess::InputState(const std::wstring& title) {
  auto fields = SplitFields(Call({kInputState, title}), kFieldSeparator);
  // An error such as "no such room" is a single field, so it yields a default state and never
  // reaches stoi.
  if (fields.size() != 4) return {};
  return InputBoxState{fields[0], std::stoi(fields[1]), std::stoi(fields[2]), fields[3] == L"1"};
}

std::wstring FakeClientProcess::History(const std::wstring& title) { return Call({kHistoryText, title}); }

BoxAnswers FakeClientProcess::AnswersOf(const wchar_t* command, const std::wstring& title) {
  auto fields = SplitFields(Call({command, title}), kFieldSeparator);
  if (fields.size() != 2) return {};
  // The channel carries microseconds; dividing by 1000.0 keeps the fraction, so 1500 becomes 1.5
  // milliseconds.
  return BoxAnswers{std::stoll(fields[0]) / 1000.0, std::stoll(fields[1])};
}

BoxAnswers FakeClientProcess::Answers(const std::wstring& title) { return AnswersOf(kHistoryAnswers, title); }
BoxAnswers FakeClientProcess::InputAnswers(const std::wstring& title) { return AnswersOf(kInputAnswers, title); }

std::vector<PostRecord> FakeClientProcess::Posts() { return ParsePosts(Call({kPosts})); }
std::vector<CommandRecord> FakeClientProcess::Commands() { return ParseCommands(Call({kCommands})); }
void FakeClientProcess::ClearRecords() { Call({kClearRecords}); }

std::wstring FakeClientProcess::StandInPath() {
  // Without the variable the path is relative to the current directory.
  const wchar_t* binary = _wgetenv(L"TOVIMO_BINARY_DIR");
  return WindowsPath(std::wstring(binary ? binary : L".") + L"/tools/fakeclient/fakeclient.exe");
}

std::wstring FakeClientProcess::WindowsPath(const std::wstring& path) {
  std::wstring converted = path;
  for (auto& c : converted) {
    if (c == L'/') c = L'\\';
  }
  // An absolute Unix path gets the drive that Wine maps to the root by default: "/home/a" becomes
  // "Z:\home\a", while "build/a" just becomes "build\a".
  return !path.empty() && path[0] == L'/' ? L"Z:" + converted : converted;
}

}  // namespace fakeclient
