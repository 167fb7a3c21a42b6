#pragma once
// REGEDIT4 files are text in the system's single-byte code page (the ANSI code page), as regedit writes them.

#include <windows.h>

#include <optional>
#include <string>

namespace shell {

// A file made new for writing; it refuses to open one that already exists.
class AnsiTextFileWriter {
public:
    explicit AnsiTextFileWriter(const std::wstring& path);
    ~AnsiTextFileWriter();
    AnsiTextFileWriter(const AnsiTextFileWriter&) = delete;
    AnsiTextFileWriter& operator=(const AnsiTextFileWriter&) = delete;

    explicit operator bool() const { return file_ != INVALID_HANDLE_VALUE; }
    HANDLE get() const { return file_; }

private:
    HANDLE file_ = INVALID_HANDLE_VALUE;
};

// Characters the code page lacks are written as its default character.
bool AppendAnsiText(HANDLE file, const std::wstring& text);

std::optional<std::wstring> ReadAnsiTextFile(const std::wstring& path);

}  // namespace shell
