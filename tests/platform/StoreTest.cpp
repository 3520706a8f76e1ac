/*
 * Tests the preference store against real files: what is saved and when, and what survives damage,
 * a full disk, missing permissions and a kill in the middle of a write. Changes stay in memory
 * until a commit or the end of the store, so the tests read results back through a second store on
 * the same file. The captured log shows whether a failure was reported, and how often.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "drive/Driver.h"
#include "engine/scene/Scene.h"
#include "platform/Log.h"
#include "support/TempFolder.h"

namespace radever::platform {
namespace {

using namespace std::string_literals;
using testing::HasSubstr;
using testing::SizeIs;
using Values = SqliteStore::Values;

/// While it lives, no file of this process can grow.
class FullDisk {
 public:
  FullDisk() {
    // By default this signal ends the process; when it is ignored, the write fails with an error
    // that the store can handle.
    std::signal(SIGXFSZ, SIG_IGN);
    getrlimit(RLIMIT_FSIZE, &before);
    // Only the soft limit drops. An ordinary process could not raise a lowered hard limit again,
    // and the destructor has to.
    const rlimit none{0, before.rlim_max};
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() { setrlimit(RLIMIT_FSIZE, &before); }

 private:
  rlimit before{};
};

struct StoreTest : testing::Test {
  Values Saved() const { return SqliteStore(file).All(); }

  void RunSql(const char* sql) const {
    sqlite3* connection = nullptr;
    sqlite3_open(file.c_str(), &connection);
    EXPECT_EQ(sqlite3_exec(connection, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(connection);
  }

  TempFolder folder;
  // These characters have a meaning in a URI, so the name finds the right file only if it is taken
  // literally.
  std::filesystem::path file = folder / "odd?#%20 name.db";
  Log::Capture log;
};

TEST_F(StoreTest, KeepsTypesAndBytesAndSavesOnlyOnCommit) {
  SqliteStore store(file);
  store.SetInt("level", -7);
  store.SetString("ticks", "0042");
  // The quote would break SQL that was pasted together, and the zero byte would cut a value that
  // was handled as a C string.
  store.SetString("name'); --", "a\0\xFF"s);
  store.SetString("empty", "");
  store.SetInt("gone", 1);
  store.Commit();
  store.DeleteKey("gone");
  EXPECT_TRUE(Saved().contains("gone"));
  store.Commit();

  EXPECT_EQ(Saved(), (Values{{"level", -7}, {"ticks", "0042"}, {"name'); --", "a\0\xFF"s}, {"empty", ""}}));
  // A value of the other type counts as absent: "0042" is not read as 42, and the fallback comes
  // back.
  EXPECT_EQ(store.GetInt("ticks", 5), 5);
  EXPECT_EQ(store.GetString("level", "none"), "none");
}

TEST_F(StoreTest, ReadsATableThatAScriptMade) {
  RunSql(
      "CREATE TABLE preferences(key TEXT PRIMARY KEY, value);"
      "INSERT INTO preferences VALUES('a', 3), ('b', 'x'), ('huge', 99999999999), ('odd', NULL)");
  // A number too large for an int is clamped to the largest one, and the NULL row is left out.
  EXPECT_EQ(Saved(), (Values{{"a", 3}, {"b", "x"}, {"huge", std::numeric_limits<int>::max()}}));
}

TEST_F(StoreTest, AnUnchangedValueWritesNothing) {
  SqliteStore store(file);
  store.SetInt("level", 3);
  store.Commit();
  {
    // Any attempt to write would fail here and be logged, so an empty log proves that there was
    // none.
    const FullDisk full;
    store.SetInt("level", 3);
    store.DeleteKey("absent");
    store.Commit();
  }
  EXPECT_THAT(log.Errors(), SizeIs(0));
}

TEST_F(StoreTest, EveryDamagedFileIsKeptAsideAndTheGameStartsFresh) {
  // The temporary store ends with this statement and saves without a Commit.
  SqliteStore(file).SetString("save", std::string(40'000, 's'));
  const std::string whole = *ReadFile(file);
  const std::pair<std::string, std::string> cases[] = {
      {".damaged", "this was never a database, however long it is"},
      {".damaged-2", whole.substr(0, whole.size() / 2)},
      {".damaged-3", std::string(whole).replace(4096, 64, 64, '\xFF')}};
  // Each round damages the same file again, so the copy set aside must take the next free suffix
  // and leave the earlier ones alone.
  for (const auto& [suffix, bytes] : cases) {
    WriteFile(file, bytes);
    log.Clear();
    SqliteStore(file).SetInt("fresh", 1);
    EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("damaged"))) << suffix;
    EXPECT_TRUE(ReadFile(file.string() + suffix) == bytes) << suffix;
    EXPECT_EQ(Saved(), (Values{{"fresh", 1}}));
  }
}

TEST_F(StoreTest, AFullDiskIsReadLoggedOnceAndTriedAgain) {
  SqliteStore(file).SetInt("level", 9);
  std::optional<FullDisk> full(std::in_place);
  SqliteStore store(file);
  const int level = store.GetInt("level", 0);
  for (int frame = 1; frame <= 3 * SqliteStore::RetryInterval; ++frame) {
    store.SetInt("frame", frame);
    store.Commit();
  }
  full.reset();
  // Nothing changes in these commits, so the store must remember by itself that the last values
  // are still unsaved.
  for (int frame = 0; frame < SqliteStore::RetryInterval; ++frame) store.Commit();

  EXPECT_EQ(level, 9);
  EXPECT_THAT(log.Errors(), SizeIs(1));
  EXPECT_EQ(Saved(), (Values{{"level", 9}, {"frame", 3 * SqliteStore::RetryInterval}}));
}

TEST_F(StoreTest, AReadOnlyFolderStillGivesItsProgressAndAnUnreadableFileIsNeverReplaced) {
  using std::filesystem::perms;
  // Permissions mean nothing to root.
  const bool isRoot = geteuid() == 0;
  SqliteStore(file).SetInt("level", 9);
  permissions(folder.Path(), perms{0555});

  permissions(file, perms{0444});
  // Root gives up its rights for the check and takes them back afterwards, because the next change
  // of permissions needs them.
  ASSERT_TRUE(!isRoot || seteuid(65534) == 0);
  SqliteStore(file).SetInt("level", 10);
  EXPECT_EQ(Saved(), (Values{{"level", 9}}));
  EXPECT_THAT(log.Errors(), SizeIs(1));
  ASSERT_TRUE(!isRoot || seteuid(0) == 0);

  permissions(file, perms::none);
  ASSERT_TRUE(!isRoot || seteuid(65534) == 0);
  // A file that cannot be read may still hold progress, so opening it throws instead of starting
  // fresh.
  EXPECT_THROW(Saved(), std::runtime_error);
  ASSERT_TRUE(!isRoot || seteuid(0) == 0);
  // The folder must be writable again before TempFolder can remove what is in it.
  permissions(folder.Path(), perms::owner_all);
}

/// Every frame claims a prize in one step and pays it, with a record of many pages, in a later one.
class Claimer : public Component {
  void OnUpdate() override { Store().SetInt("claimed", Store().GetInt("claimed", 0) + 1); }
  void OnLateUpdate() override {
    const int claimed = Store().GetInt("claimed", 0);
    // The letter follows from the count, so a record from another frame shows: 27 claims give 'b',
    // 28 give 'c'.
    Store().SetString("record", std::string(100'000, static_cast<char>('a' + claimed % 26)));
    Store().SetInt("paid", claimed);
  }
  static PreferenceStore& Store() { return CurrentDevice().Preferences(); }
};

[[noreturn]] void ClaimUntilKilled(const std::filesystem::path& dataDir) {
  HeadlessDevice device({.dataDir = dataDir});
  Engine engine(device);
  Driver driver(device, engine);
  Scene::CreateNode("Claimer").Add<Claimer>();
  driver.Frames(2);
  // The stop tells the parent that two frames are done, so each round gets further than the one
  // before.
  raise(SIGSTOP);
  while (true) driver.Frames(1);
}

TEST_F(StoreTest, AGameKilledInMidWriteKeepsWholeFramesOnly) {
  int claimedBefore = 0;
  for (int round = 1; round <= 12; ++round) {
    const pid_t game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) ClaimUntilKilled(folder.Path());
    waitpid(game, nullptr, WUNTRACED);
    kill(game, SIGCONT);
    // The delay grows from 1.7 to 20.4 milliseconds, so that the kills land at different points of
    // a frame.
    std::this_thread::sleep_for(std::chrono::microseconds{round * 1'700});
    kill(game, SIGKILL);
    waitpid(game, nullptr, 0);

    const SqliteStore store(folder / "preferences.db");
    const int claimed = store.GetInt("claimed", 0);
    EXPECT_GT(claimed, std::exchange(claimedBefore, claimed));
    EXPECT_EQ(store.GetInt("paid", -1), claimed);
    EXPECT_EQ(std::ranges::count(store.GetString("record", ""), 'a' + claimed % 26), 100'000);
  }
  EXPECT_THAT(log.Errors(), SizeIs(0));
}

}  // namespace
}  // namespace radever::platform
