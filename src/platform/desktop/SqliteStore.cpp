/*
 * Keeps the saved preferences in memory and writes only the changed ones to an SQLite file. The
 * constructor reads an existing file whole; after that the getters look in memory alone, while Set
 * and DeleteKey note the changed keys. Commit and the destructor hand those keys to Save, which
 * writes them in one transaction. A failed save keeps the keys for a later try, whereas a file
 * that cannot be read makes the constructor throw, unless it is damaged and can be set aside.
 */
#include "platform/desktop/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "platform/Log.h"
#include "platform/desktop/Owned.h"

namespace radever::platform {
namespace {

namespace fs = std::filesystem;

using Statement = Owned<sqlite3_stmt, sqlite3_finalize>;

struct SqliteError : std::runtime_error {
  SqliteError(int code, const char* message) : std::runtime_error(message), code(code) {}

  // Our statements are fixed, so a plain error means that the table is not ours.
  bool IsDamage() const { return code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR; }

  int code;
};

/// Ways to open the file, each asking less of the disk than the one before.
enum class Access { Shared, Exclusive, Frozen };

// A NULL column gives an empty string. The text is fetched before its length, because
// sqlite3_column_bytes then counts the bytes of that same UTF-8 form.
std::string TextAt(const Statement& row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row.get(), column));
  return text ? std::string(text, sqlite3_column_bytes(row.get(), column)) : std::string();
}

void Bind(const Statement& statement, int index, int value) { sqlite3_bind_int(statement.get(), index, value); }

void Bind(const Statement& statement, int index, const std::string& text) {
  // SQLITE_STATIC makes SQLite read the caller's string in place, so the string must stay alive
  // and unchanged until the statement has run.
  sqlite3_bind_text64(statement.get(), index, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

std::string Uri(const fs::path& file, Access access) {
  std::string uri = "file:";
  // These characters have a meaning of their own in a URI: unescaped, a # or ? would cut the path
  // short. A file named a#b is opened as a%23b.
  for (const char c : file.string())
    uri += c == '%' || c == '?' || c == '#' ? fmt::format("%{:02X}", +c) : std::string{c};
  return access == Access::Frozen ? uri + "?immutable=1" : uri;
}

}  // namespace

/// One connection. Every failure throws SqliteError; closing rolls an open transaction back.
class SqliteStore::Database {
 public:
  Database(const fs::path& file, Access access) {
    sqlite3* opened = nullptr;
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_URI;
    const int result = sqlite3_open_v2(Uri(file, access).c_str(), &opened, flags, nullptr);
    // SQLite usually hands back a connection even when opening fails. It is owned before the
    // check, so that the error text can be read from it and it is closed when the check throws.
    connection.reset(opened);
    Check(result);
    if (access == Access::Exclusive) Execute("PRAGMA locking_mode = EXCLUSIVE");
  }

  // With a write-ahead log a commit survives the death of the game without waiting for the disk.
  void PrepareForWriting() {
    // The value column has no declared type, so SQLite stores each value as it was bound. ReadAll
    // relies on this to tell the text "12" from the number 12.
    Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value)");
  }

  Values ReadAll() {
    const Statement verdict = Prepare("PRAGMA quick_check(1)");
    if (Step(verdict) && TextAt(verdict, 0) != "ok") throw SqliteError(SQLITE_CORRUPT, "it fails its integrity check");
    // A database without the table yet is simply empty, not damaged.
    if (!Step(Prepare("SELECT 1 FROM sqlite_master WHERE name = 'preferences'"))) return {};

    Values values;
    for (const Statement row = Prepare("SELECT key, value FROM preferences"); Step(row);) {
      const int type = sqlite3_column_type(row.get(), 1);
      if (type == SQLITE_TEXT) values.emplace(TextAt(row, 0), TextAt(row, 1));
      // Values that are neither text nor integers are passed over.
      if (type != SQLITE_INTEGER) continue;
      using Limits = std::numeric_limits<int>;
      // SQLite integers have 64 bits. One beyond the range of int is brought to the nearest limit,
      // so 3000000000 is read as 2147483647.
      const auto number = std::clamp<sqlite3_int64>(sqlite3_column_int64(row.get(), 1), Limits::min(), Limits::max());
      values.emplace(TextAt(row, 0), static_cast<int>(number));
    }
    return values;
  }

  void Put(const std::string& key, const Value& value) {
    const Statement put = Prepare("INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)");
    Bind(put, 1, key);
    // The type held by the variant picks the Bind overload, and with it the type stored in the
    // row.
    std::visit([&](const auto& held) { Bind(put, 2, held); }, value);
    Step(put);
  }

  void Delete(const std::string& key) {
    const Statement remove = Prepare("DELETE FROM preferences WHERE key = ?");
    Bind(remove, 1, key);
    Step(remove);
  }

  void Execute(const char* sql) { Check(sqlite3_exec(connection.get(), sql, nullptr, nullptr, nullptr)); }

 private:
  Statement Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(connection.get(), sql, -1, &statement, nullptr));
    return Statement(statement);
  }

  /// True while there is a row.
  bool Step(const Statement& statement) {
    const int result = sqlite3_step(statement.get());
    if (result != SQLITE_ROW && result != SQLITE_DONE) Check(result);
    return result == SQLITE_ROW;
  }

  void Check(int result) {
    if (result != SQLITE_OK) throw SqliteError(result, sqlite3_errmsg(connection.get()));
  }

  Owned<sqlite3, sqlite3_close> connection;
};

SqliteStore::SqliteStore(fs::path file) : file(std::move(file)) {
  if (fs::exists(this->file)) Load();
}

SqliteStore::~SqliteStore() {
  // This goes past the countdown in Commit, since there will be no later chance to write.
  if (!changedKeys.empty()) Save();
}

int SqliteStore::GetInt(std::string_view key, int fallback) const {
  const auto entry = values.find(key);
  // A value stored under the other type counts as absent and gives the fallback.
  const int* number = entry == values.end() ? nullptr : std::get_if<int>(&entry->second);
  return number ? *number : fallback;
}

std::string SqliteStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto entry = values.find(key);
  const std::string* text = entry == values.end() ? nullptr : std::get_if<std::string>(&entry->second);
  return text ? *text : std::string(fallback);
}

void SqliteStore::DeleteKey(std::string_view key) {
  if (values.erase(std::string(key)) > 0) changedKeys.emplace(key);
}

void SqliteStore::Commit() {
  // After a failure, Save sets the counter to RetryInterval and each commit with changes takes one
  // off; the one that reaches zero tries again. With an interval of 3, two commits are skipped and
  // the third saves.
  if (changedKeys.empty() || (failing && --commitsUntilRetry > 0)) return;
  Save();
}

// A full or read-only disk refuses the side files that shared access needs, yet the progress on it can still be read.
void SqliteStore::Load() {
  std::string obstacle;
  for (const Access access : {Access::Shared, Access::Exclusive, Access::Frozen}) {
    try {
      // The connection lasts for this statement only, so it is closed before MoveAside renames the
      // file.
      values = Database(file, access).ReadAll();
      return;
    } catch (const SqliteError& error) {
      if (error.IsDamage()) return MoveAside(error.what());
      obstacle = error.what();
      // A busy file is held by another connection, which asking less of the disk does not change.
      if (error.code == SQLITE_BUSY) break;
    }
  }
  throw std::runtime_error(fmt::format("The saved progress in {} cannot be read ({}); check the file's permissions",
                                       file.string(), obstacle));
}

void SqliteStore::MoveAside(std::string_view reason) {
  std::string aside = file.string() + ".damaged";
  for (int copy = 2; fs::exists(aside); ++copy) aside = fmt::format("{}.damaged-{}", file.string(), copy);
  std::error_code error;
  // The database itself goes last because each rename overwrites the error. A side file that does
  // not exist is thus ignored, and what remains tells whether the main file was moved.
  for (const char* suffix : {"-wal", "-shm", "-journal", ""}) fs::rename(file.string() + suffix, aside + suffix, error);
  Log::Error("The saved progress in {} is damaged ({}), so the game starts fresh. The file {}", file.string(), reason,
             error ? "could not be moved aside: " + error.message() : "is kept as " + aside);
}

void SqliteStore::Set(std::string_view key, Value value) {
  // Setting an equal value marks nothing, so it causes no write.
  if (const auto entry = values.find(key); entry != values.end() && entry->second == value) return;
  values.insert_or_assign(std::string(key), std::move(value));
  changedKeys.emplace(key);
}

void SqliteStore::Save() {
  try {
    WriteChanges();
    changedKeys.clear();
    if (std::exchange(failing, false)) Log::Info("Progress is being saved again");
  } catch (const SqliteError& error) {
    // Closing the connection rolls back a half-done transaction, and the next try opens a new one.
    // The changed keys stay, so that try writes them all.
    database.reset();
    commitsUntilRetry = RetryInterval;
    // Only the first of a run of failures is logged.
    if (std::exchange(failing, true)) return;
    Log::Error("Progress cannot be saved to {} ({}). Free some space or allow writing; the game keeps trying",
               file.string(), error.what());
  }
}

void SqliteStore::WriteChanges() {
  if (!database) {
    database = std::make_unique<Database>(file, Access::Shared);
    database->PrepareForWriting();
  }
  // Taking the write lock at the start brings out a conflict with another writer before any row is
  // changed.
  database->Execute("BEGIN IMMEDIATE");
  for (const std::string& key : changedKeys) {
    if (const auto entry = values.find(key); entry != values.end()) {
      database->Put(key, entry->second);
    } else {
      // A changed key with no value in memory was deleted. If it never reached the file, this
      // removes nothing and does no harm.
      database->Delete(key);
    }
  }
  database->Execute("COMMIT");
}

}  // namespace radever::platform
