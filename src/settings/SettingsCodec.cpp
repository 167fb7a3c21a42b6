/*
 * Turns control values into setting texts and back. The decoders trim spaces, check the whole text
 * and give nullopt for what does not convert. Integers go through ParseInteger with the range of
 * their target, while options are tried as words first and as numbers second. No state is kept
 * between calls.
 */
#include "settings/SettingsCodec.h"

#include <cwctype>
#include <limits>
#include <optional>

#include "settings/SettingsTexts.h"

namespace settings {

namespace {

// Strips spaces only; a tab stays and later makes the text fail to convert. Once a first non-space
// is found a last one exists too, so the length cannot underflow.
std::wstring Trimmed(const std::wstring& text) {
    auto first = text.find_first_not_of(L' ');
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L' ') - first + 1);
}

bool IsDigit(wchar_t c) { return c >= L'0' && c <= L'9'; }

// A decimal integer with an optional sign and surrounding blanks, within [low, high].
std::optional<std::int64_t> ParseInteger(const std::wstring& stored, std::int64_t low, std::int64_t high) {
    std::wstring text = Trimmed(stored);
    std::size_t at = 0;
    bool negative = false;
    // The digits must follow the sign directly: -5 converts, while a lone sign or a sign followed
    // by a space gives nullopt.
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) negative = text[at++] == L'-';
    if (at == text.size()) return std::nullopt;
    std::int64_t magnitude = 0;
    for (; at < text.size(); ++at) {
        if (!IsDigit(text[at])) return std::nullopt;
        // The bound below is tested after each digit, so the magnitude is at most 2^40 before the
        // next multiplication, and ten times that plus 9 still fits in 64 bits however long the
        // text is.
        magnitude = magnitude * 10 + (text[at] - L'0');
        if (magnitude > (std::int64_t{1} << 40)) return std::nullopt;  // far beyond any 32-bit range
    }
    std::int64_t value = negative ? -magnitude : magnitude;
    if (value < low || value > high) return std::nullopt;
    return value;
}

// A decimal number (sign, digits, at most one point) tells only whether it is zero.
std::optional<bool> ParseNonZero(const std::wstring& stored) {
    std::wstring text = Trimmed(stored);
    std::size_t at = 0;
    if (at < text.size() && (text[at] == L'-' || text[at] == L'+')) ++at;
    // No number is built, so the count of digits does not matter: -0.0 gives false, 0.50 gives
    // true, and a lone point or 1.2.3 gives nullopt.
    bool sawDigit = false, sawPoint = false, nonZero = false;
    for (; at < text.size(); ++at) {
        wchar_t c = text[at];
        if (c == L'.' && !sawPoint) {
            sawPoint = true;
        } else if (IsDigit(c)) {
            sawDigit = true;
            nonZero = nonZero || c != L'0';
        } else {
            return std::nullopt;
        }
    }
    if (!sawDigit) return std::nullopt;
    return nonZero;
}

bool EqualsIgnoringCase(const std::wstring& a, const wchar_t* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i) {
        if (std::towlower(a[i]) != std::towlower(b[i])) return false;
    }
    // Both texts must end together: Tru runs out before the e of True and is not equal.
    return i == a.size() && !b[i];
}

}  // namespace

std::wstring EncodeInteger(std::int32_t value) { return std::to_wstring(value); }

std::optional<int> DecodeCheckBox(const std::wstring& text) {
    // The text converts as a 16-bit integer; the box then takes only its three states.
    auto value = ParseInteger(text, std::numeric_limits<std::int16_t>::min(),
                              std::numeric_limits<std::int16_t>::max());
    if (!value || *value < 0 || *value > 2) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<std::int32_t> DecodeInt32(const std::wstring& text) {
    auto value = ParseInteger(text, std::numeric_limits<std::int32_t>::min(),
                              std::numeric_limits<std::int32_t>::max());
    if (!value) return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

std::wstring EncodeOption(bool selected) { return selected ? kOptionTrue : kOptionFalse; }

std::optional<bool> DecodeOption(const std::wstring& text) {
    std::wstring trimmed = Trimmed(text);
    // A stored -1 matches neither word and reads as true through ParseNonZero; yes fails all three
    // attempts and gives nullopt.
    if (EqualsIgnoringCase(trimmed, kOptionTrue)) return true;
    if (EqualsIgnoringCase(trimmed, kOptionFalse)) return false;
    return ParseNonZero(trimmed);
}

}  // namespace settings
