/*
 * Runs the game against an HTTP server on loopback and checks which bundle files it asks for, what
 * it writes and whether the tour can be played. The files map decides each answer, and Refresh
 * returns the names requested during one run. The server answers on its own threads, so the
 * request list is guarded by a mutex, while files is changed between refreshes. Most tests go from
 * Refresh to Written and end with ExpectPlayable.
 */
#include <httplib.h>

#include <future>

#include "events/tour/TourTest.h"

namespace radever {
namespace {

using httplib::Request;
using httplib::Response;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The double slash at the end is part of the path that the game asks for, and the route has to
// match it.
constexpr std::string_view Folder = "/radever-halyard/release/Android//";
constexpr std::string_view GoodMap = R"({"tt_113": "this.zip", "tt_114": "next.zip"})";

/// The game against a real server on loopback. A test changes `files` only while no refresh runs.
class BundleDownloadTest : public TourTest {
 protected:
  using Answer = std::function<void(Response&)>;

  // Keeps its own copy of the bytes, since the answer runs later and the view may be gone by then.
  static Answer Body(std::string_view bytes) {
    return [bytes = std::string{bytes}](Response& out) { out.set_content(bytes, "application/octet-stream"); };
  }

  BundleDownloadTest() {
    // Keeps a proxy set in the environment from catching the requests to loopback.
    setenv("no_proxy", "127.0.0.1", 1);
    server.Get(std::string{Folder} + "(.*)", [this](const Request& request, Response& out) { Serve(request, out); });
    // Binding picks a free port before the server listens, so the address can be put into the
    // settings that the game reads in Start.
    SetSettings(fmt::format(R"({{"bundleServerUrl": "http://127.0.0.1:{}"}})", server.bind_to_any_port("127.0.0.1")));
    listener = std::thread([this] { server.listen_after_bind(); });
    while (!server.is_running()) std::this_thread::yield();

    bundle = Device().Files().ReadAsset("bundles/radever-halyard/release/Android/maple.zip").value();
    ServeGoodFiles();
    PresetPlayer();
    Start();
  }

  ~BundleDownloadTest() override {
    // Has to come first: the silent answer waits for this promise, and join would wait for that
    // answer without end.
    testOver.set_value();
    server.stop();
    listener.join();
  }

  void ServeGoodFiles() {
    files = {{"bundle_map.json", Body(GoodMap)}, {"this.zip", Body(bundle)}, {"next.zip", Body(bundle)}};
  }

  /// The names asked for during one refresh.
  std::vector<std::string> Refresh() {
    RefreshBundles();
    const std::scoped_lock lock{mutex};
    // Takes the list and leaves it empty, so the next refresh starts its own.
    return std::exchange(requests, {});
  }

  /// Everything that the game has written beside its store and its analytics, from the data folder.
  std::set<std::string> Written() const {
    std::set<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator{folder.Path()}) {
      // The walk starts above the data folder but paths are relative to it, so a file that got out
      // of it shows up as "../name".
      const std::string path = entry.path().lexically_relative(options.dataDir);
      if (entry.is_regular_file() && !path.starts_with("preferences.db") && path != "analytics.jsonl" &&
          path != "../settings.json") {
        paths.insert(path);
      }
    }
    return paths;
  }

  // The tour can be played either way and in the same mode; the difference is whether it runs
  // offline.
  void ExpectPlayable(bool offline) {
    PlayFromMap();
    EXPECT_EQ(Tour().OfflineMode().Value(), offline);
    EXPECT_EQ(State().mode, 101);
  }

  std::string bundle;
  std::map<std::string, Answer> files;
  std::promise<void> testOver;

 private:
  void Serve(const Request& request, Response& out) {
    std::unique_lock lock{mutex};
    // Records the name before looking it up, so requests that end in a 404 are listed too.
    const auto file = files.find(requests.emplace_back(request.matches[1]));
    const Answer answer = file != files.end() ? file->second : [](Response& missing) { missing.status = 404; };
    // The answer is copied and runs without the lock. Otherwise one that waits would hold up every
    // other request and the end of Refresh.
    lock.unlock();
    answer(out);
  }

  httplib::Server server;
  std::thread listener;
  std::mutex mutex;
  std::vector<std::string> requests;
};

TEST_F(BundleDownloadTest, AWeekIsFetchedOnceAndThenComesFromTheCache) {
  EXPECT_THAT(Refresh(), ElementsAre("bundle_map.json", "this.zip", "next.zip"));
  EXPECT_THAT(Written(), ElementsAre("bundles/bundle_map.json", "bundles/next.zip", "bundles/this.zip"));
  EXPECT_EQ(Tour().CurrentWeek().Value(), ThisWeek);

  Restart();
  // After the restart neither the map nor the bundles are asked for again.
  EXPECT_THAT(Refresh(), IsEmpty());
  ExpectPlayable(/*offline=*/false);
}

TEST_F(BundleDownloadTest, ADamagedCacheFileIsFetchedAgain) {
  Refresh();
  Restart();
  // Cut to 1000 bytes after the restart, so the damage has to be found by the refresh itself. The
  // map and the other bundle are still good and are not fetched.
  folder.Write("data/bundles/this.zip", bundle.substr(0, 1000));
  EXPECT_THAT(Refresh(), ElementsAre("this.zip"));
  EXPECT_THAT(Written(), ElementsAre("bundles/bundle_map.json", "bundles/next.zip", "bundles/this.zip"));
  ExpectPlayable(/*offline=*/false);
}

TEST_F(BundleDownloadTest, WithoutANetworkEvenACachedWeekIsOffline) {
  Refresh();
  Restart();
  Device().Http().SetReachable(false);
  // Nothing is even asked for, and the complete cache doesn't make the tour count as online.
  EXPECT_THAT(Refresh(), IsEmpty());
  ExpectPlayable(/*offline=*/true);
}

TEST_F(BundleDownloadTest, AMapThatIsNoObjectIsNeverCached) {
  // Valid JSON is not enough: the value has to be an object that maps to strings. As nothing is
  // cached, each round asks for the map again.
  for (const char* map : {"null", "[]", "<html>", R"({"tt_113": 5})", ""}) {
    files["bundle_map.json"] = Body(map);
    EXPECT_THAT(Refresh(), ElementsAre("bundle_map.json")) << map;
    EXPECT_THAT(Written(), IsEmpty()) << map;
  }
  ExpectPlayable(/*offline=*/true);
}

TEST_F(BundleDownloadTest, OnlyPlainFileNamesAreTakenFromTheMap) {
  // The map itself is well formed and is cached, but no bundle is requested for these names. Taken
  // as they are, some would lead out of the folder, and "bundle_map.json" would overwrite the map.
  for (const std::string name : {"../evil.zip", "../../evil.zip", "/tmp/evil.zip", "..", "bundle_map.json", "a?b"}) {
    files["bundle_map.json"] = Body(fmt::format(R"({{"tt_113": "{}"}})", name));
    EXPECT_THAT(Refresh(), ElementsAre("bundle_map.json")) << name;
    EXPECT_THAT(Written(), ElementsAre("bundles/bundle_map.json")) << name;
  }
  ExpectPlayable(/*offline=*/true);
}

TEST_F(BundleDownloadTest, AFailedBundleLeavesTheTourOfflineUntilALaterRefresh) {
  const Answer cutOff = [this](Response& out) {
    // Announces the full length, sends the first half and then returns false, which breaks off the
    // transfer.
    out.set_content_provider(bundle.size(), "application/zip", [this](size_t offset, size_t, httplib::DataSink& sink) {
      return offset == 0 && sink.write(bundle.data(), bundle.size() / 2);
    });
  };
  for (const Answer& failure : {Answer{[](Response& out) { out.status = 404; }}, cutOff}) {
    files["this.zip"] = failure;
    // Counts one name, because the first round also fetches the map and next.zip and the second
    // does not. It must be 1, so a failure is not retried within the same refresh.
    EXPECT_EQ(std::ranges::count(Refresh(), "this.zip"), 1);
    EXPECT_THAT(Written(), ElementsAre("bundles/bundle_map.json", "bundles/next.zip"));
    ExpectPlayable(/*offline=*/true);
  }

  // This download is complete and fails by its content instead.
  files["this.zip"] = Body("not a zip at all");
  EXPECT_THAT(Refresh(), ElementsAre("this.zip"));
  ExpectPlayable(/*offline=*/true);

  ServeGoodFiles();
  // The failures left nothing behind that blocks a new attempt, and the files already cached are
  // not fetched again.
  EXPECT_THAT(Refresh(), ElementsAre("this.zip"));
  ExpectPlayable(/*offline=*/false);
}

TEST_F(BundleDownloadTest, TheGameGoesOnWhileASilentServerTimesOut) {
  // Holds the request open until the fixture's destructor. The shared future can be copied, which
  // the std::function around the lambda requires.
  files["bundle_map.json"] = [over = testOver.get_future().share()](Response&) { over.wait(); };
  const Task<> refresh = SendCommand<CmdTreasureTourUpdateBundles>();
  // The second command finishes at once, without waiting for the refresh under way.
  EXPECT_TRUE(SendCommand<CmdTreasureTourUpdateBundles>().IsDone()) << "one refresh at a time";
  ExpectPlayable(/*offline=*/true);

  // The timeout runs in real time, so the loop really sleeps, and the frames in between let the
  // task finish.
  for (; !refresh.IsDone(); Frames()) std::this_thread::sleep_for(100ms);
  EXPECT_THAT(log.Messages(Log::Level::Warning), Contains(StartsWith("map downloaded failed: ")));
  EXPECT_THAT(Written(), IsEmpty());
}

}  // namespace
}  // namespace radever
