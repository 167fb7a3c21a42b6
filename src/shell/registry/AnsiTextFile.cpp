/*
 * Moves text between wide strings and files in the ANSI code page. The writer owns the handle of a
 * newly created file, AppendAnsiText converts one piece of text and writes it to a handle, and
 * ReadAnsiTextFile reads a file whole. Both conversions call the system twice, first for the size
 * and then for the data.
 */
#include "shell/registry/AnsiTextFile.h"

#include <string>

namespace shell {

AnsiTextFileWriter::AnsiTextFileWriter(const std::wstring& path)
    : file_(CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr)) {}

AnsiTextFileWriter::~AnsiTextFileWriter() {
    if (file_ != INVALID_HANDLE_VALUE) CloseHandle(file_);
}

bool AppendAnsiText(HANDLE file, const std::wstring& text) {
    // The conversion gives 0 for no input as it does for a failure, so empty text is settled here.
    if (text.empty()) return true;
    int size = WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), nullptr, 0, nullptr,
                                   nullptr);
    if (size <= 0) return false;
    std::string bytes(static_cast<std::size_t>(size), '\0');
    WideCharToMultiByte(CP_ACP, 0, text.data(), static_cast<int>(text.size()), bytes.data(), size, nullptr, nullptr);
    DWORD written = 0;
    return WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
           written == bytes.size();
}

std::optional<std::wstring> ReadAnsiTextFile(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return std::nullopt;
    // Gathered whole before converting, so no multi-byte character is split at a chunk's end.
    std::string bytes;
    char chunk[4096];
    DWORD got = 0;
    bool ok = true;
    while ((ok = ReadFile(file, chunk, sizeof chunk, &got, nullptr)) && got > 0) bytes.append(chunk, got);
    CloseHandle(file);
    if (!ok) return std::nullopt;
    if (bytes.empty()) return std::wstring();
    int size = MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), nullptr, 0);
    if (size <= 0) return std::nullopt;
    std::wstring text(static_cast<std::size_t>(size), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), static_cast<int>(bytes.size()), text.data(), size);
    return text;
}

}  // namespace shell
