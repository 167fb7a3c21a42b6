#include "shell/Form1.h"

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
                  .postStyles = [this] { return Form4->Values(); },
                  .recitationPlayer = RecitationPlayer,
                  .preloadPlayer = PreloadPlayer,
                  .connection = db::TextDatabaseConnection(),
                  .sharedRecordset = db::SharedRecordset(),
                  .searchRecordset = db::SearchRecordset(),
                  .pageRecordset = db::QuranPageRecordset(),
                  .showPostStyles = [this] { Form4->ShowPostStyles(); },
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
  // Kicking the top nick forgets the last joined nick the welcome would greet.
  roomControls.clearJoinedNick = [this] { botPanel.lineState().JoinedNick.clear(); };
  // The bot's 400 ms timer runs while RoomAttached is on.
  roomControls.onRoomAttachedChanged = [this] { botPanel.FollowRoomAttached(); };
}

}  // namespace shell
