// The playlist's save and load through the registry store, 20 rows against 2,000: the cost per row of each
// size and their ratio, and what 2,000 rows add to a start-up (the load alone). Runs under Wine; the bench
// keeps the registry's settings under an application key of its own, removed at the end.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <string>

#include "media/PlaylistStore.h"
#include "settings/RegistrySettingsStore.h"

namespace {

constexpr wchar_t kApplication[] = L"TovimoPlaylistBench";

// The registry store with the bench's own key in place of the program's, so the program's settings stay.
class BenchRegistryStore final : public settings::SettingsStore {
 public:
  std::wstring Read(const std::wstring&, const std::wstring& section, const std::wstring& key,
                    const std::wstring& defaultValue) const override {
    return registry_.Read(kApplication, section, key, defaultValue);
  }
  bool Write(const std::wstring&, const std::wstring& section, const std::wstring& key,
             const std::wstring& value) override {
    return registry_.Write(kApplication, section, key, value);
  }

 private:
  settings::RegistrySettingsStore registry_;
};

double Now() {
  LARGE_INTEGER frequency, now;
  QueryPerformanceFrequency(&frequency);
  QueryPerformanceCounter(&now);
  return static_cast<double>(now.QuadPart) / static_cast<double>(frequency.QuadPart);
}

media::StoredPlaylist Rows(int count) {
  media::StoredPlaylist playlist;
  for (int i = 0; i < count; ++i) {
    const std::wstring name = L"talk " + std::to_wstring(i) + L".mp3";
    playlist.files.push_back(L"C:\\Users\\me\\Music\\lessons\\" + name);
    playlist.titles.push_back(std::to_wstring(i + 1) + L". " + name);
  }
  return playlist;
}

struct Timing {
  double save, load;
};

// The best of a few rounds, in seconds.
Timing Time(settings::SettingsStore& store, int rows) {
  const media::StoredPlaylist playlist = Rows(rows);
  Timing best{1e9, 1e9};
  for (int round = 0; round < 3; ++round) {
    double start = Now();
    media::SavePlaylist(store, playlist);
    const double saved = Now();
    const media::StoredPlaylist loaded = media::LoadPlaylist(store);
    const double done = Now();
    if (loaded.files.size() != static_cast<size_t>(rows)) std::fprintf(stderr, "load gave %zu rows\n", loaded.files.size());
    best.save = std::min(best.save, saved - start);
    best.load = std::min(best.load, done - saved);
  }
  return best;
}

}  // namespace

int wmain() {
  BenchRegistryStore store;
  const Timing few = Time(store, 20), many = Time(store, 2000);
  const double fewPerRow = (few.save + few.load) / 20, manyPerRow = (many.save + many.load) / 2000;
  std::printf("20 rows:    save %.4f s, load %.4f s, %.1f us per row\n", few.save, few.load, fewPerRow * 1e6);
  std::printf("2000 rows:  save %.4f s, load %.4f s, %.1f us per row\n", many.save, many.load, manyPerRow * 1e6);
  std::printf("per-row cost ratio 2000/20: %.2f (target <= 2)\n", manyPerRow / fewPerRow);
  std::printf("start-up load of 2000 rows: %.3f s (target < 1 s)\n", many.load);
  RegDeleteTreeW(HKEY_CURRENT_USER, (std::wstring(L"Software\\") + kApplication).c_str());
  return 0;
}
