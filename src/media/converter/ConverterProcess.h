#pragma once
// The converter engine: runs the outside converter on one file with the options it was given, drains its
// output on the polling timer's ticks and says how it went through three events.
#include <functional>
#include <string>

#include "media/converter/ConversionResult.h"
#include "media/converter/ConverterProperties.h"
#include "media/converter/PipedProcess.h"
#include "ui/Timer.h"

namespace media {

class ConverterProcess : public ConverterProperties {
 public:
  // The converter is "avformat.dll" in programFolder; the engine ticks on pollingTimer until it is destroyed.
  ConverterProcess(tovimo::ui::Timer& pollingTimer, std::wstring programFolder);
  ConverterProcess(const ConverterProcess&) = delete;
  ConverterProcess& operator=(const ConverterProcess&) = delete;
  // A conversion still running is ended; nothing more is raised.
  ~ConverterProcess();

  // Checks the file names and the converter, then starts it; every outcome comes back through the events.
  void ConvertMedia(const bool& OverWrite);
  // Ends the conversion this engine started; while idle it ends nothing.
  void CancelConvert();
  bool Running() const { return process_.Active(); }

  // Every tick while the converter runs, the last one included.
  std::function<void()> Converting;
  // Once, after the last Converting: the converter has ended and its output stopped. The options are cleared.
  std::function<void(const ConversionResult& result)> Complete;
  // The conversion did not start; the options stay as they are.
  std::function<void(std::wstring& ErrorMessage)> ErrorEvent;

  // Bytes of converter output drained in the current or last conversion.
  std::size_t BytesDrained() const { return process_.BytesRead(); }

 private:
  void RunWithPipe(const std::wstring& executable, const std::wstring& commandLine);
  void Tick();
  void RaiseError(std::wstring text);
  bool IsSourceFile(const std::wstring& path) const;

  tovimo::ui::Timer& timer_;
  std::wstring programFolder_;
  PipedProcess process_;
  bool cancelled_ = false;
};

}  // namespace media
