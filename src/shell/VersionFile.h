#pragma once
// The update check's version file: the first line is the version ("3.06"), the next line the download link.
// Versions are decimal numbers; a text that is no such number is a failure of the check.
#include <optional>
#include <string>

namespace shell {

struct VersionFile {
  std::wstring version;
  std::wstring link;
};

// Splits the downloaded bytes (ASCII or UTF-8, with or without a byte order mark) into version and link; blank
// lines before the version are passed over.
VersionFile ParseVersionFile(const std::string& bytes);

// Compares two version texts as decimal numbers ("3.10" is newer than "3.05"); empty when `candidate`
// is no version.
std::optional<bool> IsNewerVersion(const std::wstring& candidate, const std::wstring& current);

// Only an https address is ever handed to the shell for opening.
bool IsOpenableDownloadLink(const std::wstring& link);

}  // namespace shell
