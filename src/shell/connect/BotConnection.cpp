/*
 * Builds the bot's context, through which it reaches the hadith search, the Bible panel, the
 * debate and the second announcements. These neighbours are looked up at each call, so they may be
 * built after the bot, and a call to one that is null does nothing.
 */
#include "bot/ClearTextTemplateWindow.h"
#include "shell/connect/FeatureConnections.h"

namespace shell {

// The clear-text window is the exception to the late lookup: its pointer is taken here, so it must
// be set before this call and outlive the context.
bot::BotPanelContext BotContextOf(MainWindowParts& parts) {
  MainWindowFeatures& f = parts.features;
  bot::BotPanelContext bot{.room = parts.fields.room,
                           .roomChooserText = parts.roomChooserText,
                           .connection = parts.database.connection(),
                           .recordset = parts.database.bot,
                           .quran = f.quran};
  bot.SearchHadith = [&f](const std::wstring& word) {
    if (f.hadithSearch) f.hadithSearch->SearchFromRoom(word);
  };
  // Without the clear-text window the bot posts no clear text.
  if (auto* window = f.clearTextWindow) bot.clearTextRtf = [window] { return window->TemplateRtf(); };
  bot.LookupBibleReference = [&f](const std::wstring& message) {
    if (f.bible) f.bible->LookupBibleReference(message);
  };
  bot.SendBibleVerse = [&f](int offset) {
    if (f.bible) f.bible->SendBibleVerseAt(offset);
  };
  bot.StartBibleSearch = [&f](const std::wstring& word) {
    if (f.bible) f.bible->SearchAndSendBibleVerse(word);
  };
  bot.buffers = &parts.buffers;
  bot.runningDebate = [&f]() -> std::optional<bot::RunningDebate> {
    // No debate frame and a frame with no debate running both give an empty result.
    const auto running = f.debate ? f.debate->RunningDebate() : std::nullopt;
    if (!running) return std::nullopt;
    return bot::RunningDebate{running->debaterName, running->time.hours, running->time.minutes,
                              running->time.seconds, running->postInterval};
  };
  bot.fillAnnouncements2Categories = [&f](const std::vector<std::wstring>& names) {
    if (f.announcements2) f.announcements2->FillCategories(names);
  };
  // Captures the clock itself, not `parts`.
  bot.nowSeconds = [&clock = parts.delayClock] { return clock.Now(); };
  bot.delayClock = &parts.delayClock;
  return bot;
}

}  // namespace shell
