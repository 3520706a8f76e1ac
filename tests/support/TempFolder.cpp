/*
 * Makes a uniquely named folder under the system's temporary directory and removes it with all its
 * contents at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <system_error>

#include "platform/desktop/LocalFiles.h"

namespace radever {

TempFolder::TempFolder() {
  std::string name = std::filesystem::temp_directory_path() / "radever-test-XXXXXX";
  // mkdtemp replaces the X's in place, so `name` holds the real path afterwards.
  if (!mkdtemp(name.data())) throw std::system_error(errno, std::generic_category(), "Could not create " + name);
  path = name;
}

TempFolder::~TempFolder() {
  // Taking the error code keeps a failed removal from throwing out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = path / name;
  std::filesystem::create_directories(file.parent_path());
  platform::WriteFile(file, bytes);
  return file;
}

}  // namespace radever
