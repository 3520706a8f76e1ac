/*
 * Brings weekly bundles onto the device and turns them into the assets that the tour shows. The
 * update command gets the bundle map first, then this week's file, and sends the load command,
 * which makes the assets current and starts a new week if one has begun. Whether assets are
 * current then decides offline mode. Assets of other weeks are read on demand and kept in the
 * asset service's cache.
 */
#include "events/tour/bundles/BundleCommands.h"

#include "events/tour/ITreasureTourAssetService.h"
#include "events/tour/ITreasureTourService.h"
#include "events/tour/bundles/IDownloadBundleService.h"
#include "platform/Log.h"

namespace radever {
namespace {

// Goes from week to bundle key to file name. Empty when the map does not name the week, which says
// nothing about whether the file is cached.
std::optional<std::string> FileOf(const ICanGetLocator& user, int week) {
  const auto& map = user.GetService<IDownloadBundleService>().BundleMap();
  const auto found = map.find(user.GetService<ITreasureTourAssetService>().GetBundleKey(week));
  return found != map.end() ? std::optional{found->second} : std::nullopt;
}

std::shared_ptr<TreasureTourAssets> ReadAssets(IDownloadBundleService& downloads, const std::string& file) {
  // A file that fails to load is marked as damaged by the service, which Refresh relies on to
  // fetch it again.
  const auto bundle = downloads.LoadFromLocalBundle(file);
  return bundle ? std::make_shared<TreasureTourAssets>(*bundle) : nullptr;
}

}  // namespace

Task<> CmdTreasureTourUpdateBundles::Execute() {
  if (!pending.IsDone()) co_return;
  // The running task is kept in the member so that the next send can see that it is not done.
  co_await (pending = Refresh());
}

Task<> CmdTreasureTourUpdateBundles::Refresh() {
  auto& downloads = GetService<IDownloadBundleService>();
  const int thisWeek = ITreasureTourService::GetWeek(DateTime::Today());
  if (downloads.BundleMap().empty()) downloads.LoadBundleMapFromLocal();
  // The server is asked for the map only when the one at hand lacks this week. If that fails, the
  // run ends, as there is no name to fetch.
  if (!FileOf(*this, thisWeek) && !co_await downloads.DownloadBundleMapAsync()) co_return;

  const auto file = FileOf(*this, thisWeek);
  // Has to be asked before PreDownload, which may put the file there. A file fetched in this run
  // gets no second fetch after loading, so a bundle that is bad on the server is not requested
  // twice in a row.
  const bool wasCached = file && downloads.AssetBundleExists(*file);
  co_await PreDownload(thisWeek);
  SendCommand<CmdLoadCurrentTreasureTourBundle>();
  // Only loading it shows that a cached file is damaged.
  if (wasCached && co_await PreDownload(thisWeek)) SendCommand<CmdLoadCurrentTreasureTourBundle>();

  // The weeks are gathered before the first wait, because the medal map may change while a
  // download runs and that would upset a loop over it. Next week comes first and is not listed
  // twice.
  std::vector<int> weeks{thisWeek + 1};
  for (const auto& [week, medals] : GetService<ITreasureTourService>().MedalCountDict()) {
    if (week != thisWeek + 1) weeks.push_back(week);
  }
  for (const int week : weeks) co_await PreDownload(week);
}

Task<bool> CmdTreasureTourUpdateBundles::PreDownload(int week) {
  auto& downloads = GetService<IDownloadBundleService>();
  const auto file = FileOf(*this, week);
  // False also stands for a file already cached or not named, so Refresh loads again only after a
  // real download.
  if (!file || downloads.AssetBundleExists(*file)) co_return false;
  co_return co_await downloads.DownLoadAndSaveBundleAsync(*file);
}

void CmdLoadCurrentTreasureTourBundle::Execute() {
  auto& tour = GetService<ITreasureTourService>();
  auto& downloads = GetService<IDownloadBundleService>();
  auto& current = GetService<ITreasureTourAssetService>().CurrentAssets();
  const int week = ITreasureTourService::GetWeek(DateTime::Now());
  const bool newWeek = week != tour.CurrentWeek().Value();
  // Loaded assets of the same week are kept; without them the command tries the file again.
  if (!newWeek && current.Value()) return;

  const auto file = FileOf(*this, week);
  current.SetValue(file && downloads.AssetBundleExists(*file) ? ReadAssets(downloads, *file) : nullptr);
  // A new week begins only once its bundle has loaded. Until then CurrentWeek keeps the old
  // number, so the next send tries again.
  if (!newWeek || !current.Value()) return;

  const int level = tour.CurrentLevel().Value();
  // try_emplace keeps the level of the first start if the week is already listed, and observers
  // are told only of a new entry.
  if (tour.WeeksStarted().Edit().try_emplace(week, level).second) tour.WeeksStarted().ForceNotify();
  tour.CurrentWeek().SetValue(week);
  tour.WeekCanPopFlag().SetValue(week);
  tour.FirstLevel().SetValue(level);
}

bool CmdUpdateOfflineModeState::Execute() {
  auto& tour = GetService<ITreasureTourService>();
  const bool was = tour.OfflineMode().Value();
  const bool offline = !GetService<ITreasureTourAssetService>().CurrentAssets().Value();
  tour.OfflineMode().SetValue(offline);
  // Back online, the week's map starts afresh at the current level: with first level 120 and
  // current level 130, slot 1 becomes level 130.
  if (was && !offline) tour.FirstLevel().SetValue(tour.CurrentLevel().Value());
  return offline;
}

std::shared_ptr<TreasureTourAssets> CmdGetTreasureTourAssets::Execute(int week) {
  auto& assets = GetService<ITreasureTourAssetService>();
  // Shares the assets already in use instead of reading the file again. If the current week has
  // none loaded, the search goes on below.
  if (week == GetService<ITreasureTourService>().CurrentWeek().Value() && assets.CurrentAssets().Value()) {
    return assets.CurrentAssets().Value();
  }
  if (assets.Cache().contains(week)) return assets.Cache().at(week);

  const auto file = FileOf(*this, week);
  if (!file) {
    Log::Warning("Bundle for week {} not found in BundleMap.", week);
    return nullptr;
  }
  auto loaded = ReadAssets(GetService<IDownloadBundleService>(), *file);
  // A failed load is not cached, so a later request can succeed once the file has been fetched
  // again.
  if (loaded) assets.Cache()[week] = loaded;
  return loaded;
}

}  // namespace radever
