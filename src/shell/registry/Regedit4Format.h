#pragma once
// The REGEDIT4 text the registry class writes and reads, as lines of text; the file's bytes are the
// caller's concern. Names and texts are written as they are, without escapes, and read back the same way.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace shell {

// The header and the empty line that start every export.
std::wstring Regedit4FileStart();

struct ExportedKey {
    std::wstring path;                        // root in the long form
    std::optional<std::wstring> defaultText;  // the key's default value, when it has a text one
    std::vector<std::pair<std::wstring, std::wstring>> strings;  // named text values, registry order
    std::vector<std::pair<std::wstring, std::string>> binaries;  // name and bytes
    std::vector<std::pair<std::wstring, std::int32_t>> dwords;
};

// One key's block: "[path]", its values, an empty line; every line ends in CR LF.
std::wstring FormatRegedit4Block(const ExportedKey& key);

struct ImportStep {
    enum class Action { KillKey, KillValue, WriteString, WriteBinary, WriteDWORD };
    Action action = Action::WriteString;
    std::wstring path;
    std::wstring name;    // "@" stays "@": WriteString takes it for the default value
    std::wstring text;    // the string, or the hex text with blanks between the pairs
    std::int32_t number = 0;
};

// The registry changes a file asks for, in file order; nullopt when its first line is not the header.
// Lines end in CR LF only: a file broken at LF alone is one line and is refused.
std::optional<std::vector<ImportStep>> ParseRegedit4(const std::wstring& fileText);

}  // namespace shell
