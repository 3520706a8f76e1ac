#pragma once

#include <filesystem>

#include "platform/Files.h"
#include "platform/desktop/Workers.h"

namespace radever::platform {

/// The bytes of a file anywhere on the machine; nothing when there is no such file. Throws when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Writes under a temporary name, syncs, and renames. Throws when it cannot.
void WriteFile(const std::filesystem::path& file, std::string_view bytes);

/// Where the build put the assets, seen from the running program.
std::filesystem::path PackedAssetFolder();
/// $XDG_DATA_HOME/radever.
std::filesystem::path DefaultDataFolder();

/// The two folders on the local disk. Holds the data folder for this process alone: a second game on it is refused.
class LocalFiles final : public Files {
 public:
  LocalFiles(const std::filesystem::path& dataFolder, std::filesystem::path assetFolder);
  ~LocalFiles() override;

  const std::filesystem::path& DataFolder() const { return dataFolder; }
  /// Waits for the writes in the background.
  void Settle() { writer.Settle(); }

  std::string DataPath() const override { return dataFolder.string(); }
  bool Exists(std::string_view path) const override;
  std::optional<std::string> Read(std::string_view path) const override;
  void Write(std::string_view path, std::string_view bytes) override;
  std::future<void> WriteAsync(std::string path, std::string bytes) override;
  void CreateFolder(std::string_view path) override;
  void Remove(std::string_view path) override;
  std::optional<std::string> ReadAsset(std::string_view path) const override;
  std::vector<std::string> ListAssets(std::string_view folder) const override;

 private:
  std::filesystem::path Writable(std::string_view path) const;

  std::filesystem::path dataFolder;
  std::filesystem::path assetFolder;
  int folderLock;
  Workers writer;
};

}  // namespace radever::platform
