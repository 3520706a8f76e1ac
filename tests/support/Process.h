#pragma once

#include <sys/types.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/desktop/Owned.h"

namespace radever {

/// Where one of the project's own programs is.
std::filesystem::path ProgramPath(std::string_view name);

/// Another program, with pipes for its input and output. One that still runs is ended with this object.
class Process {
 public:
  /// The program is looked up on the PATH.
  explicit Process(std::vector<std::string> command);
  ~Process();

  /// Writes a line and gives the one that comes back.
  std::string Ask(const std::string& line);
  /// Empty at the end of the output.
  std::string ReadLine();
  void Signal(int signal) const;
  /// Zero once it has been waited for.
  pid_t Id() const { return id; }
  /// Ends its input and waits. Gives its exit code, or minus the signal that killed it.
  int Wait();
  /// What it has written to standard error so far.
  std::string Errors() const;

 private:
  using File = platform::Owned<std::FILE, std::fclose>;

  pid_t id = 0;
  File input;
  File output;
  File errors{std::tmpfile()};
};

}  // namespace radever
