/*
 * Writes registry keys as REGEDIT4 text and turns such text back into a list of changes, without
 * touching the registry itself. Writing gives one block per key, to follow the text of
 * Regedit4FileStart. Reading checks the header, then walks the lines: a bracketed line sets the
 * path, and the lines under it go to AddValueSteps until the next bracket. Quotes are stripped
 * before a line is parsed, so the data alone tells a value's type.
 */
#include "shell/registry/Regedit4Format.h"

#include <cwctype>

#include "shell/registry/HexText.h"
#include "shell/registry/RegistryTexts.h"

namespace shell {

namespace {

constexpr wchar_t kLineEnd[] = L"\r\n";
constexpr wchar_t kQuote = L'"';

std::wstring Quoted(const std::wstring& text) { return kQuote + text + kQuote; }

std::wstring HexDigits(std::uint32_t value) {
    constexpr wchar_t kDigits[] = L"0123456789ABCDEF";
    std::wstring digits(8, L'0');
    // Fills from the last digit back, so small numbers keep their leading zeros: 255 gives
    // 000000FF.
    for (int at = 7; at >= 0; --at, value >>= 4) digits[at] = kDigits[value & 0x0F];
    return digits;
}

std::wstring Trimmed(const std::wstring& text) {
    auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

bool StartsWithIgnoringCase(const std::wstring& text, const wchar_t* prefix) {
    for (std::size_t i = 0; prefix[i]; ++i) {
        if (i >= text.size() || std::towlower(text[i]) != std::towlower(prefix[i])) return false;
    }
    return true;
}

bool StartsWith(const std::wstring& text, const wchar_t* prefix) { return text.rfind(prefix, 0) == 0; }

// What follows the last CR LF is a line too, even when empty. The result therefore holds at least
// one line, which ParseRegedit4 relies on when it takes the front.
std::vector<std::wstring> SplitLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    for (auto end = text.find(kLineEnd); end != std::wstring::npos; end = text.find(kLineEnd, start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
}

// A line is read without its outer blanks and without any double quote.
std::wstring Prepared(const std::wstring& line) {
    std::wstring result;
    for (wchar_t c : Trimmed(line)) {
        if (c != kQuote) result += c;
    }
    return result;
}

// Hex digits up to the first other character; more than eight cannot be a 32-bit number.
std::optional<std::int32_t> ParseDword(const std::wstring& digits) {
    // Unsigned, so that eight digits can fill all 32 bits: FFFFFFFF comes out as -1. Text that
    // starts with no digit gives 0.
    std::uint32_t value = 0;
    int count = 0;
    for (wchar_t c : digits) {
        int digit = HexDigitValue(c);
        if (digit < 0) break;
        if (++count > 8) return std::nullopt;
        value = value * 16 + static_cast<std::uint32_t>(digit);
    }
    return static_cast<std::int32_t>(value);
}

// One value line of a key; nothing when the line is no value line or its data cannot be stored.
void AddValueSteps(const std::wstring& path, const std::wstring& line, std::vector<ImportStep>& steps) {
    if (line.empty() || StartsWith(line, kCommentMark)) return;
    auto firstEquals = line.find(L'=');
    if (firstEquals == std::wstring::npos) return;
    std::wstring name = line.substr(0, firstEquals);
    // Only the piece up to a second "=" is the data.
    std::wstring data = line.substr(firstEquals + 1, line.find(L'=', firstEquals + 1) - firstEquals - 1);

    // A string write unless the data says otherwise below.
    ImportStep step{ImportStep::Action::WriteString, path, name, data, 0};
    if (Trimmed(data) == kDeleteMark) {
        step.action = ImportStep::Action::KillValue;
        step.text.clear();
    } else if (StartsWithIgnoringCase(data, kHexDataPrefix)) {
        step.action = ImportStep::Action::WriteBinary;
        // Commas become blanks because HexTextToBytes skips blanks only: "0A,FF" is kept as "0A
        // FF".
        step.text = data.substr(std::char_traits<wchar_t>::length(kHexDataPrefix));
        for (auto& c : step.text) {
            if (c == L',') c = L' ';
        }
    } else if (StartsWithIgnoringCase(data, kDwordDataPrefix)) {
        auto number = ParseDword(data.substr(std::char_traits<wchar_t>::length(kDwordDataPrefix)));
        if (!number) return;
        step.action = ImportStep::Action::WriteDWORD;
        step.text.clear();
        step.number = *number;
    }
    steps.push_back(step);
    // A default value with empty data gets a second step that deletes it again. The empty name
    // stands for the default value there, and the step must follow the write.
    if (step.action == ImportStep::Action::WriteString && name == kDefaultValueName && data.empty()) {
        steps.push_back({ImportStep::Action::KillValue, path, L"", L"", 0});
    }
}

}  // namespace

std::wstring Regedit4FileStart() { return kRegedit4Header + std::wstring(kLineEnd) + kLineEnd; }

std::wstring FormatRegedit4Block(const ExportedKey& key) {
    std::wstring block = L"[" + key.path + L"]" + kLineEnd;
    if (key.defaultText) block += kDefaultValueName + (L"=" + Quoted(*key.defaultText)) + kLineEnd;
    for (const auto& [name, text] : key.strings) block += Quoted(name) + L"=" + Quoted(text) + kLineEnd;
    for (const auto& [name, bytes] : key.binaries) {
        // Bytes 10 and 255 come as " 0A FF" and are written as 0A,FF; no bytes leave nothing after
        // the prefix.
        std::wstring hex = BytesToHexText(bytes);
        if (!hex.empty()) hex.erase(0, 1);  // the leading blank
        for (auto& c : hex) {
            if (c == L' ') c = L',';
        }
        block += Quoted(name) + L"=" + kHexDataPrefix + hex + kLineEnd;
    }
    for (const auto& [name, number] : key.dwords) {
        // The cast keeps the bits of a negative number: -1 is written as FFFFFFFF.
        block += Quoted(name) + L"=" + kDwordDataPrefix + HexDigits(static_cast<std::uint32_t>(number)) + kLineEnd;
    }
    return block + kLineEnd;
}

std::optional<std::vector<ImportStep>> ParseRegedit4(const std::wstring& fileText) {
    std::vector<std::wstring> lines = SplitLines(fileText);
    std::wstring header = lines.front();
    // Only this copy is put in upper case, so the header matches in either case.
    for (auto& c : header) c = static_cast<wchar_t>(std::towupper(c));
    if (header != kRegedit4Header) return std::nullopt;

    std::vector<ImportStep> steps;
    std::size_t at = 1;
    while (at < lines.size()) {
        std::wstring line = Prepared(lines[at++]);
        if (!StartsWith(line, L"[")) continue;
        // Takes off the two brackets; a lone "[" gives an empty path.
        std::wstring path = line.size() >= 2 ? line.substr(1, line.size() - 2) : std::wstring();
        if (StartsWith(path, kDeleteMark)) {
            steps.push_back({ImportStep::Action::KillKey, path.substr(1), L"", L"", 0});
            // Back in the outer loop, value lines under a deleted key are passed over until the
            // next bracket.
            continue;
        }
        for (; at < lines.size(); ++at) {
            std::wstring valueLine = Prepared(lines[at]);
            // at stays on this line, so the outer loop reads it as the next key.
            if (StartsWith(valueLine, L"[")) break;
            AddValueSteps(path, valueLine, steps);
        }
    }
    return steps;
}

}  // namespace shell
