/*
 * Reads and writes go straight to the current device's preference store; the class caches nothing,
 * so separate instances work on the same values.
 */
#pragma once

#include "framework/prefs/IPrefs.h"

namespace radever {

/// The device's preference store.
class DefaultPrefs : public virtual IPrefs {
 public:
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
  void SetString(std::string_view key, std::string_view value) override;
  int GetInt(std::string_view key, int defaultValue = 0) const override;
  void SetInt(std::string_view key, int value) override;
  void Save() override;
  void DeleteKey(std::string_view key) override;
};

}  // namespace radever
