#include "shell/Form1.h"

#include "bridge/styles/PostStyleValues.h"
#include "db/TextDatabase.h"
#include "shell/DataFall.h"
#include "media/MciMediaPlayer.h"

namespace shell {
namespace {

std::unique_ptr<media::MediaPlayer> OrSystemPlayer(std::unique_ptr<media::MediaPlayer> player) {
  return player ? std::move(player) : std::make_unique<media::MciMediaPlayer>();
}

}  // namespace

// The panels that take their context when they are built get it here; the others in ConnectPanels.
Form1::Form1(MainWindowWorld world)
    : store_(world.store),
      programFolder_(std::move(world.programFolder)),
      endsProgram_(world.endsProgram),
      recitationPlayer_(OrSystemPlayer(std::move(world.recitationPlayer))),
      preloadPlayer_(OrSystemPlayer(std::move(world.preloadPlayer))),
      quranPanel({.room = fields_.room,
                  .roomChooserText = [this] { return RoomChooser.Text(); },
                  .buffers = buffers,
                  .postStyles = [this] { return bridge::LoadPostStyleValues(store_); },
                  .recitationPlayer = RecitationPlayer,
                  .preloadPlayer = PreloadPlayer,
                  .connection = db::TextDatabaseConnection(),
                  .sharedRecordset = db::SharedRecordset(),
                  .searchRecordset = db::SearchRecordset(),
                  .pageRecordset = db::QuranPageRecordset(),
                  .bookNumColumn = &fields_.BookNumColumn}),
      hadithCollectionsPanel({.connection = db::TextDatabaseConnection(),
                              .sharedRecordset = db::SharedRecordset(),
                              .gradedRecordset = db::GradedHadithRecordset(),
                              .treeImages = TreeImages,
                              .resetPagingRecordsets = [] { Data_fall(); }}) {
  if (world.trayNotify) sniper_.notify = std::move(world.trayNotify);
}

void Form1::ConnectPanels() {
  botPanel.Connect({.room = fields_.room,
                    .roomChooserText = [this] { return RoomChooser.Text(); },
                    .connection = db::TextDatabaseConnection(),
                    .sharedRecordset = db::SharedRecordset(),
                    .quran = &quranPanel});
  // The bot's 400 ms timer runs while RoomAttached is on.
  roomControls.onRoomAttachedChanged = [this] { botPanel.FollowRoomAttached(); };
}

}  // namespace shell
