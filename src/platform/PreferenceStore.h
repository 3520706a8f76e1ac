#pragma once

#include <string>
#include <string_view>

namespace radever::platform {

/// Ints and strings under string keys, kept between runs. Reads and writes are in memory and never fail; a key that
/// holds the other type reads as the fallback.
class PreferenceStore {
 public:
  virtual ~PreferenceStore() = default;

  virtual bool HasKey(std::string_view key) const = 0;
  virtual int GetInt(std::string_view key, int fallback) const = 0;
  virtual std::string GetString(std::string_view key, std::string_view fallback) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual void DeleteKey(std::string_view key) = 0;

  /// Saves what changed since the last call, whole or not at all; a failed write is tried again by later calls.
  /// The engine calls it at the end of every frame, and nobody else should: half a frame must never be saved.
  virtual void Commit() = 0;
};

}  // namespace radever::platform
