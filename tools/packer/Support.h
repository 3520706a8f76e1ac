#pragma once

#include <glib.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace radever::packer {

/// Owns an object of a C library that the function `Release` frees.
template <class T, auto Release>
using Owned = std::unique_ptr<T, std::integral_constant<decltype(Release), Release>>;

[[noreturn]] inline void Throw(GError* error) {
  const Owned<GError, g_error_free> owned{error};
  throw std::runtime_error{owned->message};
}

/// The file appears whole or not at all, so an interrupted build leaves nothing that looks finished.
inline void WriteFile(const std::filesystem::path& file, const std::string& bytes) {
  constexpr int permissions = 0666;
  std::filesystem::create_directories(file.parent_path());
  GError* error = nullptr;
  if (!g_file_set_contents_full(file.c_str(), bytes.data(), std::ssize(bytes), G_FILE_SET_CONTENTS_CONSISTENT,
                                permissions, &error)) {
    Throw(error);
  }
}

/// Runs `work` and puts `subject` before the message of whatever it throws.
template <class Work>
auto Regarding(const std::string& subject, Work work) {
  try {
    return work();
  } catch (const std::exception& error) {
    throw std::runtime_error{subject + ": " + error.what()};
  }
}

/// Calls `work` with every index below `count`, on all cores, and passes on a failure.
template <class Work>
void ParallelFor(std::size_t count, Work work) {
  std::atomic<std::size_t> next = 0;
  std::vector<std::future<void>> workers(std::max(1U, std::thread::hardware_concurrency()));
  for (auto& worker : workers) {
    worker = std::async(std::launch::async, [&] {
      for (std::size_t index = next++; index < count; index = next++) work(index);
    });
  }
  for (auto& worker : workers) worker.get();
}

}  // namespace radever::packer
