/*
 * Wires the parts a feature test connects to onto the members of one object. The constructor only
 * sets up references and callbacks; Create then opens the database and makes the windows, so it
 * has to succeed before a test uses either.
 */
#include "support/FeatureWindow.h"

#include <memory>

#include "support/FakeWebView.h"

namespace support {

// parts is declared last in the class, so the members it refers to are already built when it is
// initialised. The main window and the room title are given as callbacks, read at each call: the
// window does not exist until Create, and a test may change the title later.
FeatureWindow::FeatureWindow(shell::MainWindowFields& fields, const std::filesystem::path& databaseFile,
                             tovimo::ui::DelayClock& delayClock)
    : programFolder(databaseFile.parent_path().wstring()),
      database(databaseFile.wstring()),
      parts{.store = store,
            .programFolder = programFolder,
            .database = database,
            .recitationPlayer = recitation,
            .preloadPlayer = preload,
            .adhanPlayer = adhan,
            .mediaPlayer = mediaTab,
            .tvWindowPlayer = tvWindow,
            .mciSender = mci,
            .webViews =
                [](HWND parent, const tovimo::ui::Rect& bounds) {
                  return std::make_unique<media::FakeWebView>(parent, bounds);
                },
            .delayClock = delayClock,
            .notify = [this](const wchar_t* text, const wchar_t*) { notices.push_back(text); },
            .launchProgram = [this](const std::wstring& program,
                                    const std::wstring& arguments) { launched.push_back(program + L"|" + arguments); },
            .fields = fields,
            .buffers = buffers,
            .mainWindow = [this] { return main.hwnd(); },
            .roomChooserText = [&fields] { return fields.room.RoomTitle; },
            .postStyles = [this] { return styles; }} {}

bool FeatureWindow::Create(const tovimo::ui::Rect& bounds, bool visible) {
  // The order matters: the buffers are created on the main form's handle, and a failure stops the
  // steps after it.
  return database.Open(L"") &&
         main.Create({.caption = L"Main window", .bounds = bounds, .rightToLeft = true, .visible = visible}) &&
         buffers.Create(main.hwnd());
}

}  // namespace support
