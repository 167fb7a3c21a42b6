#pragma once
// What the room's verse requests drive of the Qur'an reader. Each operation sets the reader's controls as a user
// would and runs their handlers, so a request and a click do the same.
#include <string>

namespace quran {

class QuranOperations {
 public:
  virtual ~QuranOperations() = default;

  // Every sura listed again, while the verse list is the one shown.
  virtual void ShowAllSurasWhenVersesShown() = 0;
  // Selects the sura whose list row equals name and the verse number, and sends the verse when one is selected.
  virtual void SendSuraVerse(const std::wstring& name, const std::wstring& number) = 0;
  // Moves the verse selection by offset (0: stays) and sends the selected verse.
  virtual void SendVerseAt(int offset) = 0;
  // Searches the word, selects the first hit and sends it; nothing is sent when nothing is found.
  virtual void SearchAndSendVerse(const std::wstring& word) = 0;
};

}  // namespace quran
