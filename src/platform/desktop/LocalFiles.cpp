/*
 * Reads and writes the game's data in one folder and reads its assets from another. Paths from the
 * game pass through Inside, which joins them to one of the two folders or refuses them. Reading
 * takes a refused path for a missing file, while writing, creating and removing go through
 * Writable, which throws. The data folder stays locked from construction until the destructor has
 * waited for the background writes.
 */
#include "platform/desktop/LocalFiles.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

namespace fs = std::filesystem;

using File = Owned<std::FILE, std::fclose>;

std::system_error Failure(std::string_view action, const fs::path& path) {
  // Saved first, since building the message may change errno.
  const int cause = errno;
  return {cause, std::generic_category(), fmt::format("Could not {} {}", action, path.string())};
}

/// Nothing for a path that names the folder itself or could leave it.
std::optional<fs::path> Inside(const fs::path& folder, std::string_view path) {
  const fs::path relative(path);
  // Any such step is refused, even where the path would end up inside: "a/../b" gives nothing,
  // "a/b" gives folder/a/b.
  const bool strays = std::ranges::any_of(relative, [](const fs::path& step) { return step == ".." || step == "."; });
  if (strays || path.empty() || relative.is_absolute() || path.find('\0') != path.npos) return std::nullopt;
  return folder / relative;
}

// The lock is on the folder itself: it needs no write, and the system lifts it however the game ends.
int LockFolder(const fs::path& folder) {
  std::error_code error;
  fs::create_directories(folder, error);
  // O_CLOEXEC keeps a program started by the game from inheriting the handle, which would hold the
  // lock after the game has ended.
  const int handle = error ? -1 : open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (handle < 0) {
    throw std::runtime_error(fmt::format("The data folder {} cannot be used ({}); name another with --data-dir",
                                         folder.string(), error ? error.message() : std::strerror(errno)));
  }
  // Fails at once instead of waiting for the holder. Only a lock held elsewhere refuses the
  // folder; after any other failure the game goes on without one.
  if (flock(handle, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    close(handle);
    throw std::runtime_error(fmt::format(
        "Radever is already running on {}; close it, or name another folder with --data-dir", folder.string()));
  }
  return handle;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& file) {
  if (std::error_code error; !fs::is_regular_file(file, error)) return std::nullopt;
  const File stream(std::fopen(file.c_str(), "rbe"));
  if (!stream) throw Failure("read", file);
  std::string bytes(fs::file_size(file), '\0');
  if (std::fread(bytes.data(), 1, bytes.size(), stream.get()) != bytes.size()) throw Failure("read", file);
  return bytes;
}

void WriteFile(const fs::path& file, std::string_view bytes) {
  // The thread's number keeps two threads that write the same file from sharing a draft. The draft
  // lies beside the file, so the rename stays on one file system and replaces it in one step.
  const fs::path draft = fmt::format("{}.{}.tmp", file.string(), gettid());
  const File stream(std::fopen(draft.c_str(), "wbe"));
  // All the bytes are written as a single item, so 1 means that none is missing; an empty text
  // would return 0 and is let through apart. The flush comes before fsync, which cannot see what
  // is still in the stream's buffer.
  const bool written = stream && (bytes.empty() || std::fwrite(bytes.data(), bytes.size(), 1, stream.get()) == 1) &&
                       std::fflush(stream.get()) == 0 && fsync(fileno(stream.get())) == 0;
  if (written && std::rename(draft.c_str(), file.c_str()) == 0) return;
  // Made before the draft is removed, which may change errno.
  const auto failure = Failure("write", file);
  std::remove(draft.c_str());
  throw failure;
}

fs::path PackedAssetFolder() { return fs::canonical("/proc/self/exe").parent_path().parent_path() / "share/radever"; }

fs::path DefaultDataFolder() {
  // A relative XDG_DATA_HOME is passed over, as is an empty HOME below.
  if (const char* data = std::getenv("XDG_DATA_HOME"); data && *data == '/') return fs::path(data) / "radever";
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share/radever";
  throw std::runtime_error("There is no home folder to keep progress in; name a folder with --data-dir");
}

LocalFiles::LocalFiles(const fs::path& dataFolder, fs::path assetFolder)
    : dataFolder(fs::absolute(dataFolder)), assetFolder(std::move(assetFolder)), folderLock(LockFolder(dataFolder)) {}

LocalFiles::~LocalFiles() {
  // The queued writes use this object, and must end while the folder is still locked.
  Settle();
  close(folderLock);
}

bool LocalFiles::Exists(std::string_view path) const {
  std::error_code error;
  const auto file = Inside(dataFolder, path);
  return file && fs::exists(*file, error);
}

std::optional<std::string> LocalFiles::Read(std::string_view path) const {
  const auto file = Inside(dataFolder, path);
  return file ? ReadFile(*file) : std::nullopt;
}

void LocalFiles::Write(std::string_view path, std::string_view bytes) { WriteFile(Writable(path), bytes); }

std::future<void> LocalFiles::WriteAsync(std::string path, std::string bytes) {
  return writer.Submit("files", [this, path = std::move(path), bytes = std::move(bytes)] { Write(path, bytes); });
}

void LocalFiles::CreateFolder(std::string_view path) { fs::create_directories(Writable(path)); }

void LocalFiles::Remove(std::string_view path) { fs::remove_all(Writable(path)); }

std::optional<std::string> LocalFiles::ReadAsset(std::string_view path) const {
  const auto file = Inside(assetFolder, path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> LocalFiles::ListAssets(std::string_view folder) const {
  // Inside refuses an empty path, so the whole asset folder is a case of its own.
  const auto root = folder.empty() ? assetFolder : Inside(assetFolder, folder);
  if (!root || !fs::is_directory(*root)) return {};
  std::vector<std::string> paths;
  for (const auto& entry : fs::recursive_directory_iterator(*root)) {
    // Relative to the asset folder, not to the one listed, so that each path can be given to
    // ReadAsset as it is.
    if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(assetFolder).string());
  }
  // The iterator's order is unspecified; sorting makes the list the same on every machine.
  std::ranges::sort(paths);
  return paths;
}

fs::path LocalFiles::Writable(std::string_view path) const {
  if (auto file = Inside(dataFolder, path)) return *std::move(file);
  throw std::runtime_error(fmt::format("\"{}\" is not a path inside the data folder", path));
}

}  // namespace radever::platform
