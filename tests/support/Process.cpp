/*
 * Runs another program with its input and output on pipes and its errors in a temporary file. The
 * constructor starts it, Ask and ReadLine talk to it line by line, and Wait collects its exit
 * status. The id doubles as the state: it is zero once the program has been waited for, and Signal
 * and the destructor then do nothing.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>

#include "platform/desktop/LocalFiles.h"

namespace radever {

std::filesystem::path ProgramPath(std::string_view name) {
  return std::filesystem::canonical("/proc/self/exe").replace_filename(name);
}

Process::Process(std::vector<std::string> command) {
  int in[2], out[2];
  // Close-on-exec keeps our ends out of the child. If it held the write end of its own input, it
  // would not see that input end.
  if (pipe2(in, O_CLOEXEC) != 0 || pipe2(out, O_CLOEXEC) != 0) throw std::system_error(errno, std::generic_category());
  input.reset(fdopen(in[1], "w"));
  output.reset(fdopen(out[0], "r"));
  // These close when the constructor returns. A write end left open here would keep ReadLine from
  // reaching the end of the output.
  const File theirInput(fdopen(in[0], "r"));
  const File theirOutput(fdopen(out[1], "w"));

  std::vector<char*> words;
  for (std::string& word : command) words.push_back(word.data());
  words.push_back(nullptr);

  posix_spawn_file_actions_t streams;
  posix_spawn_file_actions_init(&streams);
  posix_spawn_file_actions_adddup2(&streams, in[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&streams, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_adddup2(&streams, fileno(errors.get()), STDERR_FILENO);
  const int error = posix_spawnp(&id, words[0], &streams, nullptr, words.data(), environ);
  posix_spawn_file_actions_destroy(&streams);
  if (error) throw std::system_error(error, std::generic_category(), "Could not start " + command[0]);
}

Process::~Process() {
  if (id == 0) return;
  Signal(SIGTERM);
  Wait();
}

std::string Process::Ask(const std::string& line) {
  fmt::print(input.get(), "{}\n", line);
  // Without the flush the line could stay in the buffer while both sides wait for each other.
  std::fflush(input.get());
  return ReadLine();
}

std::string Process::ReadLine() {
  std::string line;
  for (int c = 0; (c = std::fgetc(output.get())) != EOF && c != '\n';) line += static_cast<char>(c);
  return line;
}

void Process::Signal(int signal) const {
  if (id != 0) kill(id, signal);
}

int Process::Wait() {
  if (id == 0) throw std::logic_error("The process has already been waited for");
  // Closing the input first lets a program that reads to the end of it finish; otherwise the wait
  // could last forever.
  input.reset();
  int status = 0;
  waitpid(std::exchange(id, 0), &status, 0);
  // An exit with code 3 gives 3, and a death by SIGTERM, signal 15, gives -15.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
}

std::string Process::Errors() const {
  // Opening the file anew through /proc reads from its start and leaves the offset at which the
  // child writes alone.
  return platform::ReadFile(fmt::format("/proc/self/fd/{}", fileno(errors.get()))).value_or("");
}

}  // namespace radever
