#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// The game's log, on standard error. Safe from any thread. A lone argument is written as it stands, never as a format.
namespace radever::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

inline void Info(std::string_view message) { Write(Level::Info, message); }
inline void Warning(std::string_view message) { Write(Level::Warning, message); }
inline void Error(std::string_view message) { Write(Level::Error, message); }

template <typename... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <typename... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While it lives, keeps every line of the log instead of letting it be printed.
class Capture {
 public:
  struct Line {
    Level level;
    std::string message;
  };

  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  std::vector<Line> Lines() const;
  std::vector<std::string> Messages(Level level) const;
  std::vector<std::string> Infos() const { return Messages(Level::Info); }
  std::vector<std::string> Warnings() const { return Messages(Level::Warning); }
  std::vector<std::string> Errors() const { return Messages(Level::Error); }
  /// How many lines of any level contain the text.
  int Count(std::string_view text) const;
  bool Contains(std::string_view text) const { return Count(text) > 0; }
  void Clear();

 private:
  friend void Write(Level level, std::string_view message);

  std::vector<Line> lines;
};

}  // namespace radever::Log
