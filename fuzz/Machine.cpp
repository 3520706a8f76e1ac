/*
 * Gives the fuzzers one lazily built engine whose data folder is made under a unique name.
 */
#include "Machine.h"

#include <stdlib.h>

#include <stdexcept>
#include <string>

Machine::Folder::Folder() {
  std::string name = (std::filesystem::temp_directory_path() / "radever-fuzz-XXXXXX").string();
  if (!mkdtemp(name.data())) throw std::runtime_error("No data folder can be made for the fuzzer in " + name);
  path = name;
}

Machine::Folder::~Folder() {
  // With an error code, a failed removal cannot throw from the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

radever::platform::HeadlessDevice& Machine::Device() {
  static Machine machine;
  return machine.device;
}
