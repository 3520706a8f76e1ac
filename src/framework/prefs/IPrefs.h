#pragma once

#include <string>
#include <string_view>

namespace radever {

/// Strings and ints under keys, kept between runs. A missing key, or one of the other type, reads as the default.
class IPrefs {
 public:
  virtual ~IPrefs() = default;

  virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
  virtual void SetString(std::string_view key, std::string_view value) = 0;
  virtual int GetInt(std::string_view key, int defaultValue = 0) const = 0;
  virtual void SetInt(std::string_view key, int value) = 0;
  /// Has the changes on disk by the end of this frame, in one transaction with the rest of the frame's.
  virtual void Save() = 0;
  virtual void DeleteKey(std::string_view key) = 0;
};

}  // namespace radever
