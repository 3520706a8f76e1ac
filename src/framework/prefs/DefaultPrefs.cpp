#include "framework/prefs/DefaultPrefs.h"

#include "engine/Engine.h"
#include "platform/PreferenceStore.h"

namespace radever {
namespace {

platform::PreferenceStore& Store() { return CurrentDevice().Preferences(); }

}  // namespace

std::string DefaultPrefs::GetString(std::string_view key, std::string_view defaultValue) const {
  return Store().GetString(key, defaultValue);
}

void DefaultPrefs::SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }

int DefaultPrefs::GetInt(std::string_view key, int defaultValue) const { return Store().GetInt(key, defaultValue); }

void DefaultPrefs::SetInt(std::string_view key, int value) { Store().SetInt(key, value); }

// The engine commits the store when the frame ends. Committing here as well could save a claim without its payout.
void DefaultPrefs::Save() {}

void DefaultPrefs::DeleteKey(std::string_view key) { Store().DeleteKey(key); }

}  // namespace radever
