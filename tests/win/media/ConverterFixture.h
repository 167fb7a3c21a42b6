#pragma once
// A program folder whose path holds a blank, with the converter's stand-in in it as avformat.dll (copied from
// beside the test program), and helpers to write source files with the stand-in's orders and to wait.
#include <windows.h>

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "ui/Delay.h"

class ConverterFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    wchar_t temp[MAX_PATH];
    GetTempPathW(MAX_PATH, temp);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder = std::wstring(temp) + L"tovimo converter " + std::to_wstring(GetCurrentProcessId()) + L" " +
             std::wstring(info->name(), info->name() + std::strlen(info->name()));
    CreateDirectoryW(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(BesideTests(L"avformat.dll").c_str(), (folder + L"\\avformat.dll").c_str(), FALSE))
        << "the stand-in converter is not beside the tests";
  }

  // Every stand-in the test started, its own or the engine's, ends here: none outlives the test.
  void TearDown() override {
    for (HANDLE process : started_) EndAndClose(process);
    started_.clear();
    for (const std::wstring& pidFile : FilesEndingIn(L".pid"))
      if (HANDLE process = StandInProcess(pidFile.substr(0, pidFile.size() - 4))) EndAndClose(process);
    RemoveTree(folder);
  }

  static std::wstring BesideTests(const std::wstring& name) {
    wchar_t path[MAX_PATH];
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir = path;
    return dir.substr(0, dir.rfind(L'\\') + 1) + name;
  }

  // A source file in the folder holding the stand-in's orders ("exit=3\nsilence=100\n").
  std::wstring Source(const std::wstring& name, const std::string& orders) {
    const std::wstring path = folder + L"\\" + name;
    std::ofstream(path.c_str(), std::ios::binary) << orders;
    return path;
  }

  static std::string ReadFile(const std::wstring& path) {
    std::ifstream file(path.c_str(), std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
  }

  static bool Exists(const std::wstring& path) { return GetFileAttributesW(path.c_str()) != INVALID_FILE_ATTRIBUTES; }

  // The arguments the stand-in was started with, as UTF-8 lines.
  static std::vector<std::string> LoggedArguments(const std::wstring& source) {
    std::vector<std::string> lines;
    std::istringstream text(ReadFile(source + L".args"));
    for (std::string line; std::getline(text, line);) lines.push_back(line);
    return lines;
  }

  // The stand-in process that converts source, once it has started, opened to be waited for or ended.
  static HANDLE StandInProcess(const std::wstring& source) {
    const std::string pid = ReadFile(source + L".pid");
    if (pid.empty()) return nullptr;
    return OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION | PROCESS_TERMINATE, FALSE, std::stoul(pid));
  }

  // Keeps window events running until done() or the seconds have passed; returns done().
  static bool WaitUntil(const std::function<bool()>& done, double seconds = 20) {
    const ULONGLONG end = GetTickCount64() + static_cast<ULONGLONG>(seconds * 1000);
    while (!done() && GetTickCount64() < end) tovimo::ui::Delay(0.02);
    return done();
  }

  // Starts a stand-in of the test's own on source, running until ended.
  HANDLE StartOtherStandIn(const std::wstring& source) {
    const std::wstring exe = folder + L"\\avformat.dll";
    std::wstring line = L"\"" + exe + L"\" -i \"" + source + L"\" \"" + source + L".out\"";
    // Its progress goes nowhere: were it ever left running, it would not hold the test runner's output open.
    SECURITY_ATTRIBUTES inheritable{sizeof inheritable, nullptr, TRUE};
    HANDLE nowhere = CreateFileW(L"NUL", GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, &inheritable,
                                 OPEN_EXISTING, 0, nullptr);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdOutput = startup.hStdError = nowhere;
    PROCESS_INFORMATION process{};
    const BOOL started = CreateProcessW(exe.c_str(), line.data(), nullptr, nullptr, TRUE, CREATE_NO_WINDOW, nullptr,
                                        nullptr, &startup, &process);
    if (nowhere != INVALID_HANDLE_VALUE) CloseHandle(nowhere);
    if (!started) return nullptr;
    CloseHandle(process.hThread);
    started_.push_back(process.hProcess);
    return process.hProcess;
  }

  static bool StillRunning(HANDLE process) { return WaitForSingleObject(process, 0) == WAIT_TIMEOUT; }

  std::wstring folder;

 private:
  static void EndAndClose(HANDLE process) {
    TerminateProcess(process, 0);
    WaitForSingleObject(process, 5000);
    CloseHandle(process);
  }

  std::vector<std::wstring> FilesEndingIn(const std::wstring& ending) const {
    std::vector<std::wstring> paths;
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((folder + L"\\*" + ending).c_str(), &found);
    if (find == INVALID_HANDLE_VALUE) return paths;
    do paths.push_back(folder + L"\\" + found.cFileName);
    while (FindNextFileW(find, &found));
    FindClose(find);
    return paths;
  }

  static void RemoveTree(const std::wstring& dir) {
    WIN32_FIND_DATAW found;
    HANDLE find = FindFirstFileW((dir + L"\\*").c_str(), &found);
    if (find != INVALID_HANDLE_VALUE) {
      do {
        const std::wstring name = found.cFileName;
        if (name == L"." || name == L"..") continue;
        const std::wstring path = dir + L"\\" + name;
        if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) RemoveTree(path);
        else DeleteFileW(path.c_str());
      } while (FindNextFileW(find, &found));
      FindClose(find);
    }
    RemoveDirectoryW(dir.c_str());
  }

  std::vector<HANDLE> started_;
};
