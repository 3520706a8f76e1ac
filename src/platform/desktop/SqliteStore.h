#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <variant>

#include "platform/PreferenceStore.h"

namespace radever::platform {

/// The preferences in an SQLite file: read once, then one transaction for each Commit that has something to save.
/// A damaged file is moved aside, never deleted. A disk that takes no writes is logged once and tried again.
class SqliteStore final : public PreferenceStore {
 public:
  using Value = std::variant<int, std::string>;
  using Values = std::map<std::string, Value, std::less<>>;

  /// How many commits pass before a failed write is tried again.
  static constexpr int RetryInterval = 120;

  /// Throws when the file may be sound but cannot be read: starting fresh would then write over the player's progress.
  explicit SqliteStore(std::filesystem::path file);
  ~SqliteStore() override;

  const Values& All() const { return values; }

  bool HasKey(std::string_view key) const override { return values.contains(key); }
  int GetInt(std::string_view key, int fallback) const override;
  std::string GetString(std::string_view key, std::string_view fallback) const override;
  void SetInt(std::string_view key, int value) override { Set(key, value); }
  void SetString(std::string_view key, std::string_view value) override { Set(key, std::string(value)); }
  void DeleteKey(std::string_view key) override;
  void Commit() override;

 private:
  class Database;

  void Load();
  void MoveAside(std::string_view reason);
  void Set(std::string_view key, Value value);
  void Save();
  void WriteChanges();

  std::filesystem::path file;
  std::unique_ptr<Database> database;  ///< Null until the first write, and again after a failed one.
  Values values;
  std::set<std::string, std::less<>> changedKeys;
  bool failing = false;
  int commitsUntilRetry = 0;
};

}  // namespace radever::platform
