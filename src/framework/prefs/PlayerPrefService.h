/*
 * Joins the device's store with the typed preference interface. Both bases inherit IPrefs
 * virtually, so they share one IPrefs, and DefaultPrefs supplies the string and int methods that
 * the templates of IPrefService call.
 */
#pragma once

#include "framework/prefs/DefaultPrefs.h"
#include "framework/prefs/IPrefService.h"

namespace radever {

/// The preference service over the device's store.
class PlayerPrefService : public AbstractService, public IPrefService, public DefaultPrefs {
 public:
  bool GetBool(std::string_view key, bool defaultValue = false) const override;
  void SetBool(std::string_view key, bool value) override;
  std::int64_t GetLong(std::string_view key, std::int64_t defaultValue = 0) const override;
  void SetLong(std::string_view key, std::int64_t value) override;

 private:
  void ReadJson(std::string_view key, const std::function<void(const Json&)>& read) const override;
};

}  // namespace radever
