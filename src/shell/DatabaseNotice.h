#pragma once
// Tells the person what is wrong with the text database: when the start-up ends, that it could not be opened and
// why, that one of the start-up's reads failed and why, or that it opened read-only. Afterwards a feature (the Qur'an, hadith, library, Bible, the bot's lists and
// canned texts) whose read fails says so: that it needs the database that did not open, or that its text could
// not be read from the open one, and why. The first such read on each visit of a feature's page tells, so that
// reads nobody asked for on that page (a timer's, a window loaded hidden) and the reads of one request tell once.
// When a read or a save opens the file after all, the notice of its failure goes. The notice never waits for the
// person: the start-up goes on, and the read returns at once with nothing.
#include <windows.h>

#include <functional>

#include "db/TextDatabase.h"
#include "ui/ModelessNotice.h"

namespace shell {

class DatabaseNotice {
 public:
  // fileOpened is told, after the notice has gone, when a read or a save opened the file after a failed open, also
  // one of the start-up's own reads.
  DatabaseNotice(db::TextDatabase& database, std::function<void()> fileOpened);
  ~DatabaseNotice() {
    database_.connection().onReadFailed = nullptr;
    database_.connection().onOpenedAgain = nullptr;
  }
  DatabaseNotice(const DatabaseNotice&) = delete;
  DatabaseNotice& operator=(const DatabaseNotice&) = delete;

  // Once the start-up steps have run, over the main window. Its notice tells for the page shown.
  void TellAfterStartup(HWND owner);
  // The person turned to a feature's page.
  void PageShown() { toldOnPage_ = false; }

 private:
  db::TextDatabase& database_;
  std::function<void()> fileOpened_;
  tovimo::ui::ModelessNotice notice_;
  bool toldOnPage_ = false;
};

}  // namespace shell
