/*
 * Builds the message texts by choosing a sentence for the failure's cause and joining it with
 * fixed texts and, where given, the file name. Each composed message goes through Lines, so a part
 * with nothing to say leaves no blank line.
 */
#include "db/FailureMessages.h"

#include <initializer_list>

#include "db/DbTexts.h"
#include "db/Utf8.h"

namespace db {
namespace {

// With a cause of None, StoreFailedMessage passes an empty second part and the result is its first
// sentence alone, without a trailing line break.
std::wstring Lines(std::initializer_list<std::wstring> parts) {
  std::wstring text;
  for (const std::wstring& part : parts) {
    if (part.empty()) continue;
    if (!text.empty()) text += L"\n";
    text += part;
  }
  return text;
}

}  // namespace

std::wstring CauseText(const DatabaseError& error) {
  switch (error.cause) {
    case FailureCause::None: return L"";
    case FailureCause::Missing: return kMissingCause;
    case FailureCause::NotADatabase: return kNotADatabaseCause;
    case FailureCause::Damaged: return kDamagedCause;
    case FailureCause::NoAccess: return kNoAccessCause;
    case FailureCause::ReadOnly: return kReadOnlyCause;
    case FailureCause::DiskFull: return kDiskFullCause;
    case FailureCause::Locked: return kLockedCause;
    // Leaves the switch for the return below, where SQLite's own UTF-8 message is converted and
    // appended.
    case FailureCause::Other: break;
  }
  return std::wstring(kOtherCause) + L" " + WideFromUtf8(error.message);
}

std::wstring StoreFailedMessage(const DatabaseError& error) { return Lines({kStoreFailedMessage, CauseText(error)}); }

std::wstring OpenFailedMessage(const std::wstring& file, const DatabaseError& error) {
  return Lines({kOpenFailedMessage, file, CauseText(error), kNeededByMessage});
}

std::wstring NeedsDatabaseMessage(const DatabaseError& error) {
  return Lines({kNeedsDatabaseMessage, CauseText(error)});
}

std::wstring ReadFailedMessage(const DatabaseError& error) { return Lines({kReadFailedMessage, CauseText(error)}); }

std::wstring ReadOnlyDatabaseMessage(const std::wstring& file) {
  return Lines({kReadOnlyDatabaseMessage, file, kReadOnlyMeansMessage});
}

}  // namespace db
