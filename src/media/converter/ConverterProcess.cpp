/*
 * Starts the converter as a separate process and follows it from timer ticks, so the caller does
 * not wait for it. ConvertMedia checks the names and files, builds the command line and starts the
 * process, then the timer. Each tick drains the output and raises Converting; the tick that finds
 * the end also keeps the result, closes the process, stops the timer, clears the options and
 * raises Complete. Cancelling only ends the process, and the outcome arrives through that same
 * tick.
 */
#include "media/converter/ConverterProcess.h"

#include <windows.h>

#include "media/converter/ConverterTexts.h"
#include "ui/Handler.h"

namespace media {
namespace {

constexpr int kPollMilliseconds = 300;

std::wstring FullPath(const std::wstring& path) {
  // This call returns the size with the closing null, the second one the length without it: 5 and
  // 4 for C:\a. A second result that is not smaller than the size means failure, and the path is
  // used as given.
  const DWORD size = GetFullPathNameW(path.c_str(), 0, nullptr, nullptr);
  if (size == 0) return path;
  std::wstring full(size, L'\0');
  const DWORD written = GetFullPathNameW(path.c_str(), size, full.data(), nullptr);
  full.resize(written < size ? written : 0);
  return full.empty() ? path : full;
}

bool IsFile(const std::wstring& path) {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

ConverterProcess::ConverterProcess(tovimo::ui::Timer& pollingTimer, std::wstring programFolder)
    : timer_(pollingTimer), programFolder_(std::move(programFolder)) {
  timer_.onTick = [this] { Tick(); };
}

ConverterProcess::~ConverterProcess() {
  timer_.SetEnabled(false);
  // The timer is the caller's and its handler captures this engine, so the handler must go before
  // the engine does.
  timer_.onTick = nullptr;
}

void ConverterProcess::ConvertMedia(const bool& OverWrite) {
  if (std::wstring missing = MissingFileName(); !missing.empty()) return RaiseError(missing);
  if (IsSourceFile(DestFile())) return RaiseError(kSameFileRefused);
  const std::wstring executable = programFolder_ + L"\\" + kConverterExecutable;
  if (!IsFile(executable)) return RaiseError(kUnableToLocate + std::wstring(kConverterExecutable));
  RunWithPipe(executable, CommandLine(executable, OverWrite));
}

bool ConverterProcess::IsSourceFile(const std::wstring& path) const {
  // Comparing full paths without regard to case makes a.avi and .\A.AVI the same file.
  const std::wstring source = FullPath(SourceFile()), destination = FullPath(path);
  return CompareStringOrdinal(source.c_str(), static_cast<int>(source.size()), destination.c_str(),
                              static_cast<int>(destination.size()), TRUE) == CSTR_EQUAL;
}

void ConverterProcess::RunWithPipe(const std::wstring& executable, const std::wstring& commandLine) {
  if (!process_.Start(executable, commandLine))
    return RaiseError(kUnableToStart + std::wstring(kConverterExecutable));
  cancelled_ = false;
  timer_.SetInterval(kPollMilliseconds);
  timer_.SetEnabled(true);
}

void ConverterProcess::Tick() {
  if (!process_.Active()) {
    timer_.SetEnabled(false);
    return;
  }
  const bool ended = process_.Drain();
  ConversionResult result;
  if (ended) {
    // The exit code is taken before Close gives the process up.
    result = {cancelled_, process_.ExitCode()};
    process_.Close();
    timer_.SetEnabled(false);
    Clear();
  }
  // The handlers may end this engine: nothing of it is touched after them.
  auto converting = Converting;
  auto complete = Complete;
  tovimo::ui::RunHandler({"converter progress"}, converting);
  if (ended) tovimo::ui::RunHandler({"converter end"}, complete, result);
}

void ConverterProcess::CancelConvert() {
  if (!process_.Active()) return;
  // Kept for the tick that finds the end, which copies it into the result.
  cancelled_ = true;
  process_.Terminate();
}

void ConverterProcess::RaiseError(std::wstring text) {
  // Runs from a copy, so a handler that replaces ErrorEvent or ends the engine does not destroy
  // itself while running.
  auto handler = ErrorEvent;
  tovimo::ui::RunHandler({"converter output"}, handler, text);
}

}  // namespace media
