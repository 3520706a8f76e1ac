#pragma once

#include <filesystem>
#include <string_view>

namespace radever {

/// An empty folder that is deleted with this object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }
  std::filesystem::path operator/(std::string_view name) const { return path / name; }
  /// Makes a file, and the folders above it, and gives its path.
  std::filesystem::path Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path;
};

}  // namespace radever
