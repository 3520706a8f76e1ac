/*
 * Downloads the bundle map and the bundles over HTTP and keeps them as files in one cache folder.
 * The map gives the names, and a bundle goes from Fetch through Store to disk before
 * LoadFromLocalBundle reads it. The helpers throw on failure, and the service's methods catch
 * that, log it and answer false or nothing. A file that fails to load is remembered as damaged
 * until a new download replaces it.
 */
#include "events/tour/bundles/DownloadBundleService.h"

#include <cctype>

#include "engine/Engine.h"
#include "engine/task/Future.h"
#include "framework/json/JsonSerializer.h"
#include "platform/Files.h"
#include "platform/Http.h"
#include "platform/Log.h"

namespace radever {
namespace {

constexpr std::string_view GameFolder = "radever-halyard/";
constexpr std::string_view ReleasePath = "release/";
constexpr std::string_view AndroidFolder = "Android/";
constexpr std::string_view MapFile = "bundle_map.json";
constexpr std::string_view localBundlePath = "bundles";

// The limits come to 1 MiB for the map and 32 MiB for a bundle; the larger one also gets more
// time.
constexpr platform::HttpLimits MapLimits{.timeout = 15s, .maxBytes = 1 << 20};
constexpr platform::HttpLimits BundleLimits{.timeout = 180s, .maxBytes = 32 << 20};

platform::Files& Files() { return CurrentDevice().Files(); }
bool IsOnline() { return CurrentDevice().Http().IsReachable(); }
std::string CachePath(std::string_view name) { return fmt::format("{}/{}", localBundlePath, name); }

/// The server's address with the game's folder on it.
std::string BaseUrl() {
  std::string server = CurrentDevice().Setting("bundleServerUrl");
  // The setting may be given with or without the final slash; both lead to the same address.
  if (!server.ends_with('/')) server += '/';
  return server + std::string{GameFolder};
}

std::string RemoteBundleURL() { return fmt::format("{}{}{}", BaseUrl(), ReleasePath, AndroidFolder); }

// Names from the map end up in a path and in an address. Without slashes or a leading dot they
// stay inside the cache folder: "week_12.zip" passes, "../week_12.zip" does not. The map's own
// name is refused because a bundle stored under it would overwrite the cached map.
bool IsPlainFileName(std::string_view name) {
  // The parameter is an unsigned char because std::isalnum is undefined for negative values, which
  // a plain char can have.
  const auto plain = [](unsigned char c) { return std::isalnum(c) || c == '_' || c == '-' || c == '.'; };
  return !name.empty() && name.size() <= 200 && !name.starts_with('.') && name != MapFile &&
         std::ranges::all_of(name, plain);
}

// Creates the folder on first use. A failure is answered with false, so callers can give up
// without a try of their own.
bool EnsureFolder() {
  try {
    if (Files().Exists(localBundlePath)) return true;
    Files().CreateFolder(localBundlePath);
    Log::Info("Create local bundle cache");
    return true;
  } catch (const std::exception& failure) {
    Log::Error("Create local bundle failed: {}", failure.what());
    return false;
  }
}

// The name is taken by value so that it lives in the coroutine while the request is under way.
Task<std::string> Fetch(std::string name, platform::HttpLimits limits) {
  // Servers were laid out for the double slash that this makes.
  const auto request = CurrentDevice().Http().Get(RemoteBundleURL() + "/" + name, limits);
  std::optional<platform::HttpResponse> response;
  // Poll answers nothing until the request has ended. The condition stores its answer, since the
  // response is needed after the wait.
  co_await WaitUntil([&] { return (response = request->Poll()).has_value(); });
  if (!response->Succeeded()) throw std::runtime_error(response->error);
  co_return std::move(response->body);
}

Task<> Store(std::string name, std::string bytes) {
  auto written = Files().WriteAsync(CachePath(name), std::move(bytes));
  co_await WaitUntilReady(written);
  // There is no value to take, but get() hands on a failed write as an exception, which the caller
  // turns into false.
  written.get();
}

}  // namespace

IDownloadBundleService::Map ParseBundleMap(std::string_view text) {
  const Json json = Json::Parse(text);
  IDownloadBundleService::Map map;
  for (const auto& [key, file] : json.AsObject()) {
    // A bad name costs only its own entry, whereas a value that is no string makes AsString throw
    // and rejects the whole text.
    if (IsPlainFileName(file.AsString())) {
      map[key] = file.AsString();
    } else {
      Log::Warning("The bundle map's entry {} is dropped: it is not a plain file name", key);
    }
  }
  return map;
}

bool DownloadBundleService::AssetBundleExists(const std::string& name) {
  // The damaged names live in memory only. After a restart such a file counts as present again
  // until loading it fails once more.
  return EnsureFolder() && !damaged.contains(name) && Files().Exists(CachePath(name));
}

void DownloadBundleService::LoadBundleMapFromLocal() {
  // Offline the map stays as it is, so on a fresh start no week has a file name and no bundle is
  // loaded.
  if (!EnsureFolder() || !IsOnline()) return;
  try {
    const auto text = Files().Read(CachePath(MapFile));
    if (!text) return;
    // Parsing throws before the assignment, so a broken file leaves the map in memory unchanged.
    bundleMap = ParseBundleMap(*text);
    Log::Info("map loaded from local");
  } catch (const std::exception& failure) {
    Log::Error("load local map failed: {}", failure.what());
  }
}

Task<bool> DownloadBundleService::DownloadBundleMapAsync() {
  if (!EnsureFolder() || !IsOnline()) co_return false;
  try {
    const std::string text = co_await Fetch(std::string{MapFile}, MapLimits);
    // Parsed before it is stored, so that a malformed answer cannot replace a good cached map. The
    // map in memory changes last, once the file has been written.
    Map received = ParseBundleMap(text);
    co_await Store(std::string{MapFile}, text);
    Log::Info("map downloaded and saved to local");
    bundleMap = std::move(received);
    Log::Info("map loaded from remote");
    co_return true;
  } catch (const std::exception& failure) {
    Log::Warning("map downloaded failed: {}", failure.what());
    co_return false;
  }
}

// Does not create the cache folder itself; in PreDownload the call to AssetBundleExists has done
// so beforehand.
Task<bool> DownloadBundleService::DownLoadAndSaveBundleAsync(std::string name) {
  if (!IsOnline()) co_return false;
  Log::Info("download：{}", name);
  try {
    co_await Store(name, co_await Fetch(name, BundleLimits));
    // The mark goes only after the new file is written. If the download fails, the old file still
    // counts as missing and is fetched again another time.
    damaged.erase(name);
    Log::Info("save done: {}", name);
    co_return true;
  } catch (const std::exception& failure) {
    Log::Warning("download failed: {}", failure.what());
    co_return false;
  }
}

std::optional<AssetBundle> DownloadBundleService::LoadFromLocalBundle(const std::string& name) {
  try {
    if (const auto zip = Files().Read(CachePath(name))) {
      Log::Info("load local：{}", name);
      return AssetBundle::Load(CurrentDevice(), *zip);
    }
    Log::Warning("local bundle not found: {}", name);
  } catch (const std::exception& failure) {
    Log::Error("load local failed: {}", failure.what());
    // Only a failure to read or unpack marks the name. A file that is simply not there needs no
    // mark, since AssetBundleExists sees that by itself.
    damaged.insert(name);
  }
  return std::nullopt;
}

void DownloadBundleService::ClearAllCache() {
  try {
    if (!Files().Exists(localBundlePath)) return;
    // Only the files go. The map in memory still names the bundles, so they can be fetched again,
    // and EnsureFolder makes the folder anew.
    Files().Remove(localBundlePath);
    Log::Info("clear：{}/{}", Files().DataPath(), localBundlePath);
  } catch (const std::exception& failure) {
    Log::Error("clear failed: {}", failure.what());
  }
}

}  // namespace radever
