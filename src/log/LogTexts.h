#pragma once
// Texts of the program's log: its file and folder names, and the words of its lines.

namespace tovimo::log {

// The log's file, in the folder of that name inside the user's application-data folder.
inline constexpr wchar_t kLogFolderName[] = L"Tovimo";
inline constexpr wchar_t kLogFileName[] = L"Tovimo.log";

inline constexpr char kFailureWord[] = "failure in ";
inline constexpr char kUnknownFailure[] = "unknown failure";
// Told to the debugger alone when a line could not even be made.
inline constexpr char kLineLost[] = "Tovimo: a line of the log was lost\r\n";

}  // namespace tovimo::log
