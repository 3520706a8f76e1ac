#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <set>
#include <thread>

#include "platform/desktop/LocalFiles.h"
#include "support/Process.h"
#include "support/TempFolder.h"

namespace radever {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;

/// A PNG's width and height, from its header.
std::pair<int, int> PictureSize(const fs::path& file) {
  const std::string bytes = platform::ReadFile(file).value_or("");
  if (bytes.size() < 24 || !bytes.starts_with("\x89PNG\r\n\x1a\n")) return {};
  const auto word = [&](size_t at) {
    int value = 0;
    for (size_t i = at; i < at + 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return value;
  };
  return {word(16), word(20)};
}

bool Contains(const fs::path& file, std::string_view text) {
  return platform::ReadFile(file).value_or("").find(text) != std::string::npos;
}

/// The files below a folder, relative to it.
std::set<fs::path> FilesIn(const fs::path& folder) {
  std::set<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file()) files.insert(entry.path().lexically_relative(folder));
  }
  return files;
}

/// The one program that a process has started.
pid_t ChildOf(pid_t parent) {
  std::ifstream children{fmt::format("/proc/{0}/task/{0}/children", parent)};
  pid_t child = 0;
  children >> child;
  return child;
}

/// The game as a player installs it: copied out of the build into a prefix, which is then moved elsewhere.
class InstalledGameTest : public testing::Test {
 protected:
  void SetUp() override {
    Process install({RADEVER_CMAKE, "--install", build.string(), "--prefix", folder / "installed"});
    ASSERT_EQ(install.Wait(), 0) << install.Errors();
    fs::rename(folder / "installed", prefix);
  }

  const fs::path build = ProgramPath("radever").parent_path().parent_path();
  TempFolder folder;
  const fs::path prefix = folder / "moved";
};

TEST_F(InstalledGameTest, HasEveryAssetAndADesktopEntryWithAnIconOfEachSize) {
  std::set<fs::path> packed = FilesIn(build / "share/radever");
  std::erase_if(packed, [](const fs::path& file) { return *file.begin() == "icons"; });
  EXPECT_EQ(FilesIn(prefix / "share/radever"), packed);

  Process validate({"desktop-file-validate", prefix / "share/applications/radever.desktop"});
  EXPECT_THAT(validate.ReadLine(), IsEmpty());
  EXPECT_EQ(validate.Wait(), 0) << validate.Errors();
  EXPECT_TRUE(Contains(prefix / "share/applications/radever.desktop", "\nIcon=radever\n"));

  for (const int pixels : {48, 64, 128, 256}) {
    const auto icon = prefix / fmt::format("share/icons/hicolor/{0}x{0}/apps/radever.png", pixels);
    EXPECT_EQ(PictureSize(icon), std::pair(pixels, pixels)) << icon;
  }
}

// Run from a folder of its own, with nothing in its environment that points at the build, and watched for every path
// that it touches. The leak checker cannot work under a tracer; the other tests look for leaks.
TEST_F(InstalledGameTest, PlaysFromTheMovedPrefixWithoutTheBuildOrTheSources) {
  const fs::path home = folder / "home", data = home / ".local/share/radever";
  fs::create_directories(home);
  Process traced({"strace", "--follow-forks", "--quiet=all", "--trace=%file", "--output", folder / "paths", "env",
                  "--ignore-environment", "--chdir", home, "HOME=" + home.string(), "PATH=/usr/bin:/bin",
                  "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none", "ASAN_OPTIONS=detect_leaks=0",
                  prefix / "bin/radever"});

  // The first run opens the guide's level as soon as the splash has loaded the assets.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::minutes{3};
  while (!Contains(data / "analytics.jsonl", "guide_level_start") && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds{100});
  }
  const pid_t game = ChildOf(traced.Id());
  ASSERT_GT(game, 0) << traced.Errors();
  kill(game, SIGTERM);
  ASSERT_EQ(traced.Wait(), 0) << traced.Errors();
  ASSERT_TRUE(Contains(data / "analytics.jsonl", "guide_level_start")) << traced.Errors();
  EXPECT_TRUE(fs::exists(data / "preferences.db"));

  std::ifstream paths{folder / "paths"};
  bool readInstalledAssets = false;
  for (std::string line; std::getline(paths, line);) {
    ASSERT_TRUE(line.find(build.string()) == line.npos && line.find(RADEVER_SOURCE) == line.npos) << line;
    readInstalledAssets |= line.find((prefix / "share/radever/sprites.json").string()) != line.npos;
  }
  EXPECT_TRUE(readInstalledAssets);
}

}  // namespace
}  // namespace radever
