/*
 * Declares the shared running of guides; a subclass supplies the preferences that record their
 * starts and the page they use.
 */
#pragma once

#include "framework/guide/IGuideManager.h"

namespace radever {

class IPrefs;

class GuideManager : public virtual IGuideManager, public virtual Tracked {
 public:
  IGuidePage* Page() const final { return page.Get(); }
  void StartGuide(std::shared_ptr<IGuide> guide) final;
  void StopGuide() final;
  bool GuideStarted(std::string_view key) const;

 protected:
  virtual IPrefs& Prefs() const = 0;
  virtual IGuidePage& CreatePage() = 0;

 private:
  Task<> StartGuideRoutine(std::shared_ptr<IGuide> guide);

  Ref<IGuidePage> page;
  // Null when no guide runs; its identity tells a resumed routine whether its guide still counts.
  std::shared_ptr<IGuide> currentGuide;
};

}  // namespace radever
