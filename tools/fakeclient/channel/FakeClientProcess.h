#pragma once
// Test-side driver of the chat-client stand-in: starts fakeclient.exe as its own process and talks to it
// over the control channel.
#include <windows.h>

#include <string>
#include <vector>

#include "channel/ChannelRecords.h"

namespace fakeclient {

struct InputBoxState {
  std::wstring text;
  int selectionStart = 0;
  int selectionEnd = 0;
  bool enabled = true;
};

// What a box of a room has spent answering the messages other processes sent it.
struct BoxAnswers {
  double milliseconds = 0;
  long long messages = 0;
};

class FakeClientProcess {
 public:
  // Starts the stand-in found by StandInPath() with the given extra command-line arguments and waits
  // until its main window exists. running() tells whether that worked.
  explicit FakeClientProcess(const std::wstring& arguments = L"");
  ~FakeClientProcess();
  FakeClientProcess(const FakeClientProcess&) = delete;
  FakeClientProcess& operator=(const FakeClientProcess&) = delete;

  bool running() const { return mainWindow_ != nullptr; }
  // Why running() is false: the start's error, the stand-in's exit code, or no window in time.
  const std::wstring& whyNotRunning() const { return whyNotRunning_; }
  HWND mainWindow() const { return mainWindow_; }

  // One request: the command and its arguments; returns the stand-in's reply.
  std::wstring Call(const std::vector<std::wstring>& fields);

  void OpenRoom(const std::wstring& title, bool containerLayout = false);
  void OpenOlderRoom(const std::wstring& title);
  void CloseRoom(const std::wstring& title);
  void AddLine(const std::wstring& title, const std::wstring& line);
  void AddJoin(const std::wstring& title, const std::wstring& nick);
  void AddWhisper(const std::wstring& title, const std::wstring& sender, const std::wstring& message);
  void AddWhisperBlock(const std::wstring& title, const std::wstring& header, const std::wstring& message);
  void FillHistory(const std::wstring& title, int lines);
  // The user's clear of the history, and a client's drop of its oldest whole lines: so many, those that hold at
  // least so many characters, or those that hold half the history.
  void ClearHistory(const std::wstring& title);
  void DropOldestLines(const std::wstring& title, int lines);
  void DropOldestCharacters(const std::wstring& title, int characters);
  void DropOldestHalf(const std::wstring& title);
  void SetNicks(const std::wstring& title, const std::vector<std::wstring>& nicks);
  void SelectNick(const std::wstring& title, int row);
  void TypeDraft(const std::wstring& title, const std::wstring& text, int selectionStart, int selectionEnd);
  // The user presses Enter in the input box: what he typed goes to the room and the box is emptied.
  void PressEnter(const std::wstring& title);
  // The user cuts his whole draft from the input box (Ctrl+A, Ctrl+X).
  void CutDraft(const std::wstring& title);
  // The room shows the user's sent lines milliseconds after his Enter from now on (0: at once).
  void SetLineDelay(const std::wstring& title, int milliseconds);
  InputBoxState InputState(const std::wstring& title);
  std::wstring History(const std::wstring& title);
  // The room's history box's answers, and its input box's.
  BoxAnswers Answers(const std::wstring& title);
  BoxAnswers InputAnswers(const std::wstring& title);
  std::vector<PostRecord> Posts();
  std::vector<CommandRecord> Commands();
  void ClearRecords();

  // <TOVIMO_BINARY_DIR>/tools/fakeclient/fakeclient.exe; a Unix path is reached through Wine's Z: drive.
  static std::wstring StandInPath();
  // A Unix path as Wine's Z: drive shows it; other paths unchanged.
  static std::wstring WindowsPath(const std::wstring& path);

 private:
  static LRESULT CALLBACK ReplyProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  BoxAnswers AnswersOf(const wchar_t* command, const std::wstring& title);

  PROCESS_INFORMATION process_{};
  HWND mainWindow_ = nullptr;
  HWND replyWindow_ = nullptr;
  std::wstring reply_;
  std::wstring whyNotRunning_;
};

}  // namespace fakeclient
