/*
 * Converts bytes to hex text and back. Both readers of hex text drop blanks first and let
 * HexDigitValue judge the rest, so a comma or a tab counts as a wrong character.
 */
#include "shell/registry/HexText.h"

namespace shell {

namespace {

constexpr wchar_t kDigits[] = L"0123456789ABCDEF";

std::wstring WithoutBlanks(const std::wstring& text) {
    std::wstring result;
    for (wchar_t c : text) {
        if (c != L' ') result += c;
    }
    return result;
}

}  // namespace

int HexDigitValue(wchar_t c) {
    if (c >= L'0' && c <= L'9') return c - L'0';
    if (c >= L'A' && c <= L'F') return c - L'A' + 10;
    if (c >= L'a' && c <= L'f') return c - L'a' + 10;
    return -1;
}

std::wstring BytesToHexText(const std::string& bytes) {
    std::wstring text;
    for (char c : bytes) {
        // Made unsigned first: where char is signed, 0xFF is -1 and its shift would index before
        // kDigits.
        auto byte = static_cast<unsigned char>(c);
        text += L' ';
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

std::optional<std::string> HexTextToBytes(const std::wstring& hexText) {
    std::wstring digits = WithoutBlanks(hexText);
    std::string bytes;
    for (std::size_t at = 0; at < digits.size(); at += 2) {
        int value = 0;
        // substr stops at the end of the text, so an odd count leaves one digit for the last
        // round: "1F2" gives 0x1F, then 0x02.
        for (wchar_t c : digits.substr(at, 2)) {
            int digit = HexDigitValue(c);
            if (digit < 0) return std::nullopt;
            value = value * 16 + digit;
        }
        bytes += static_cast<char>(value);
    }
    return bytes;
}

bool IsHexText(const std::wstring& hexText) {
    std::wstring digits = WithoutBlanks(hexText);
    if (digits.empty()) return false;
    for (wchar_t c : digits) {
        if (HexDigitValue(c) < 0) return false;
    }
    return true;
}

}  // namespace shell
