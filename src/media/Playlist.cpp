// The playlist: adding, removing and clearing rows of both lists together, playing a row, the automatic
// advance and the now-playing notice.
#include <windows.h>
#include <commctrl.h>

#include <stdexcept>

#include "bridge/richtext/RichTextRoutines.h"
#include "media/FileDialogNames.h"
#include "media/MediaPanel.h"
#include "media/MediaTexts.h"
#include "media/PlaylistRows.h"
#include "posting/styles/ToolTips.h"
#include "ui/ColorDialog.h"

namespace media {
namespace {

// Removes every occurrence of what from the box's text, or puts with in its place, through the box's selection.
void ReplaceInBox(tovimo::ui::RichTextBox& box, const std::wstring& what, const std::wstring& with) {
  size_t from = 0;
  for (std::wstring text = box.Text(); (from = text.find(what, from)) != std::wstring::npos; text = box.Text()) {
    box.SetSelStart(static_cast<int>(from));
    box.SetSelLength(static_cast<int>(what.size()));
    box.SetSelText(with);
    from += with.size();
  }
}

}  // namespace

void MediaPanel::SelectPlaylistEntry() {
  const int row = PlaylistTitles.SelectedIndex();
  PlaylistFiles.SetSelectedIndex(row < PlaylistFiles.Count() ? row : -1);
  SetPlaylistTip(PlaylistTitles.Text());
}

void MediaPanel::SetPlaylistTip(const std::wstring& text) {
  if (!playlistTip_) {
    playlistTip_ = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP, 0, 0, 0, 0,
                                   form_.hwnd(), nullptr, nullptr, nullptr);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof(tool);
    tool.uFlags = TTF_IDISHWND;
    tool.hwnd = form_.hwnd();
    tool.uId = reinterpret_cast<UINT_PTR>(PlaylistTitles.hwnd());
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(playlistTip_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    posting::RelayMouseToTips(playlistTip_, PlaylistTitles.hwnd());
  }
  playlistTip = text;
  TTTOOLINFOW tool{};
  tool.cbSize = sizeof(tool);
  tool.uFlags = TTF_IDISHWND;
  tool.hwnd = form_.hwnd();
  tool.uId = reinterpret_cast<UINT_PTR>(PlaylistTitles.hwnd());
  tool.lpszText = playlistTip.data();
  SendMessageW(playlistTip_, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
}

void MediaPanel::Play(const std::wstring& path) {
  context_->player.SetUrl(path);
  ShowPlaybackTime();
}

void MediaPanel::ShowPlaybackTime() {
  const MediaPlayer& player = context_->player;
  const std::wstring error = player.LastError();
  PlaybackTimeLabel.SetText(error.empty() ? PlaybackTimeText(player.Duration(), player.Position()) : error);
}

void MediaPanel::PlayPlaylistEntry() {
  if (!context_) return;
  // A double click on no row, or on a row past the paths, plays nothing.
  const int row = PlaylistTitles.SelectedIndex();
  if (row < 0 || row >= PlaylistFiles.Count()) return;
  PlaylistFiles.SetSelectedIndex(row);
  Play(PlaylistFiles.Text());
  if (AnnouncePlaylistTitle.Checked())
    ComposeNowPlayingNotice(std::wstring(kMsnCode) + PlaylistTitles.Text() + kMsnCode);
  NowPlayingBuffer.SetText(L"");
}

void MediaPanel::AddPlaylistFiles() {
  if (!playlistDialog) playlistDialog = std::make_unique<PlaylistFileDialog>();
  playlistDialog->hwnd = GetAncestor(form_.hwnd(), GA_ROOT);
  playlistDialog->Flags = kPlaylistOpenFlags;
  playlistDialog->ShowOpen();
  std::vector<std::wstring> parsed;
  try {
    PlaylistFileDialog::ParseMultiFileName(playlistDialog->Filename, parsed);
  } catch (const std::invalid_argument&) {
    return;
  }
  const auto rows = RowsFromChoice(parsed, PlaylistTitles.Count());
  if (rows.empty()) return;
  tovimo::ui::Control::Filling titles(PlaylistTitles), files(PlaylistFiles);
  for (const PlaylistRow& row : rows) {
    PlaylistTitles.AddItem(row.title);
    PlaylistFiles.AddItem(row.path);
  }
  PlaylistTitles.SetSelectedIndex(0);
}

void MediaPanel::RemovePlaylistEntry() {
  if (int row = PlaylistFiles.SelectedIndex(); row >= 0) PlaylistFiles.RemoveItem(row);
  if (int row = PlaylistTitles.SelectedIndex(); row >= 0) PlaylistTitles.RemoveItem(row);
}

void MediaPanel::ClearPlaylist() {
  HWND owner = GetAncestor(form_.hwnd(), GA_ROOT);
  if (MessageBoxW(owner, kClearQuestion, kPlaylistMessageTitle,
                  MB_YESNO | MB_ICONQUESTION | MB_RTLREADING | MB_RIGHT) != IDYES)
    return;
  PlaylistTitles.Clear();
  PlaylistFiles.Clear();
  MessageBoxW(owner, kClearedMessage, kPlaylistMessageTitle, MB_OK | MB_ICONINFORMATION | MB_RTLREADING | MB_RIGHT);
}

void MediaPanel::PickPlaylistColour(int index) {
  SwatchButton* swatch = index == 0 ? &TemplateTextColour : index == 1 ? &NowPlayingColour : nullptr;
  if (!swatch) return;
  // A cancelled pick changes nothing.
  auto chosen = tovimo::ui::ChooseColorFor(GetAncestor(form_.hwnd(), GA_ROOT), swatch->Shown());
  if (!chosen) return;
  swatch->SetColor(static_cast<std::int32_t>(*chosen));
  if (index == 0) NowPlayingTemplate.SetSelColor(*chosen);
}

void MediaPanel::TogglePlaylistAutoNext() { PlaylistTimer.SetEnabled(PlaylistAutoNext.Checked()); }

void MediaPanel::AdvancePlaylist() {
  if (!context_ || !PlaylistAutoNext.Checked()) return;
  ShowPlaybackTime();
  if (context_->player.State() != PlayState::Stopped) return;
  // An empty playlist sets no address and posts nothing.
  const int next = NextPlaylistRow(PlaylistFiles.SelectedIndex(), PlaylistFiles.Count());
  if (next < 0) return;
  PlaylistFiles.SetSelectedIndex(next);
  if (next < PlaylistTitles.Count()) PlaylistTitles.SetSelectedIndex(next);
  Play(PlaylistFiles.Text());
  ComposeNowPlayingNotice(PlaylistTitles.Text());
  NowPlayingBuffer.SetText(L"");
}

void MediaPanel::ComposeNowPlayingNotice(const std::wstring& title) {
  auto& notice = context_->noticeBuffer;
  auto& post = context_->postBuffer;
  notice.SetText(title);
  notice.SetSelStart(0);
  notice.SetSelLength(kNoticeTitleColouredLength);
  notice.SetSelColor(NowPlayingColour.Shown());
  post.SetRtf(NowPlayingTemplate.Rtf());
  ReplaceInBox(post, kTitlePlaceholder, L"");
  bridge::SelectWholeText(notice);
  notice.SetSelFontSize(kNoticePoints);
  bridge::SelectWholeText(post);
  post.SetSelFontSize(kNoticePoints);
  // The template's piece goes in first and the title in front of it: text pasted after a coloured piece would
  // take that colour where the template has none of its own.
  bridge::AppendRichText(NowPlayingBuffer, post);
  NowPlayingBuffer.SetSelStart(0);
  NowPlayingBuffer.SetSelRtf(notice.SelRtf());
  // The room's title goes in as plain text; a title holding "%r" is not read again.
  ReplaceInBox(NowPlayingBuffer, kRoomPlaceholder, context_->roomTitle());
  ReplaceInBox(NowPlayingBuffer, kVoiceRoomEnding, L"");
  if (AnnouncePlaylistTitle.Checked()) context_->post(NowPlayingBuffer.Rtf());
}

void MediaPanel::LoadPlaylist() {
  if (!context_) return;
  StoredPlaylist stored = media::LoadPlaylist(context_->store);
  tovimo::ui::Control::Filling titles(PlaylistTitles), files(PlaylistFiles);
  for (const auto& file : stored.files) PlaylistFiles.AddItem(file);
  for (const auto& title : stored.titles) PlaylistTitles.AddItem(title);
}

void MediaPanel::SavePlaylist() {
  if (!context_) return;
  StoredPlaylist playlist;
  for (int i = 0; i < PlaylistFiles.Count(); ++i) playlist.files.push_back(PlaylistFiles.Item(i));
  for (int i = 0; i < PlaylistTitles.Count(); ++i) playlist.titles.push_back(PlaylistTitles.Item(i));
  media::SavePlaylist(context_->store, playlist);
}

void MediaPanel::FillDefaults() {
  // A template that holds only formatting has no plain text either and is refilled too.
  if (NowPlayingTemplate.Text().empty()) NowPlayingTemplate.SetText(kDefaultNowPlayingTemplate);
}

}  // namespace media
