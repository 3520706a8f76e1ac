/*
 * Passes handlers on to the signal of an AutoSave component, which Init creates, so registering
 * has to come after Init.
 */
#pragma once

#include "framework/prefs/AutoSave.h"
#include "framework/prefs/IAutoSaveService.h"

namespace radever {

class AutoSaveService : public AbstractService, public IAutoSaveService {
 public:
  void Init() override { autoSave = AutoSave::Create(); }

  void RegisterAutoSave(Handler<> handler) override { autoSave->OnAutoSave().Add(std::move(handler)); }
  void UnregisterAutoSave(const Handler<>& handler) override {
    // Once the component is gone, there is nothing to remove from.
    if (autoSave) autoSave->OnAutoSave().Remove(handler);
  }

 private:
  Ref<AutoSave> autoSave;
};

}  // namespace radever
