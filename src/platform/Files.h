#pragma once

#include <future>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace radever::platform {

/// The player's data folder and the game's packed assets. Contents are bytes in a std::string. Paths are relative and
/// use "/"; one that would leave its folder names no file. What cannot be done throws std::runtime_error.
/// Safe from any thread.
class Files {
 public:
  virtual ~Files() = default;

  /// Where the data folder is, for messages.
  virtual std::string DataPath() const = 0;
  /// Whether the data folder holds such a file or folder.
  virtual bool Exists(std::string_view path) const = 0;
  /// Nothing when there is no such file.
  virtual std::optional<std::string> Read(std::string_view path) const = 0;
  /// Replaces the file whole: whatever happens, it holds either the old bytes or the new ones.
  virtual void Write(std::string_view path, std::string_view bytes) = 0;
  /// Write, without holding up the frame. The future carries the failure.
  virtual std::future<void> WriteAsync(std::string path, std::string bytes) = 0;
  virtual void CreateFolder(std::string_view path) = 0;
  /// Deletes a file, or a folder with everything in it.
  virtual void Remove(std::string_view path) = 0;

  /// Nothing when there is no such asset.
  virtual std::optional<std::string> ReadAsset(std::string_view path) const = 0;
  /// The paths of the assets in and below a folder ("" for all), sorted, as ReadAsset takes them.
  virtual std::vector<std::string> ListAssets(std::string_view folder) const = 0;
};

}  // namespace radever::platform
