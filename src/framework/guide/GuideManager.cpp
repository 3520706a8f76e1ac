/*
 * Runs a guide's script on a shared page that is made for the first guide and cleared for later
 * ones.
 */
#include "framework/guide/GuideManager.h"

#include "framework/prefs/IPrefs.h"

namespace radever {

void GuideManager::StartGuide(std::shared_ptr<IGuide> guide) {
  Prefs().SetInt(guide->Key(), 1);
  if (page) {
    page->Clear();
  } else {
    page = CreatePage();
  }
  // StartGuideRoutine compares its guide with this field when the script ends, so it must be set
  // first.
  currentGuide = guide;
  guide->SetPage(*page);
  StartGuideRoutine(std::move(guide)).Forget();
}

// Holds the guide until its script has ended or, once stopped, unwound.
Task<> GuideManager::StartGuideRoutine(std::shared_ptr<IGuide> guide) {
  const Task<> script = guide->Start();
  page->RunRoutine(script);
  co_await script;
  // StopGuide has already finished a stopped guide, so going on would call OnFinished twice.
  if (currentGuide != guide) co_return;
  guide->OnFinished();
  currentGuide.reset();
  if (page) page->Clear();
}

void GuideManager::StopGuide() {
  if (page) page->StopRoutines();
  // Emptied before the callbacks, so a nested StopGuide finds no guide to finish again.
  if (const auto guide = std::exchange(currentGuide, nullptr)) {
    guide->OnStopped();
    guide->OnFinished();
  }
  if (page) page->Clear();
}

bool GuideManager::GuideStarted(std::string_view key) const { return Prefs().GetInt(key) == 1; }

}  // namespace radever
