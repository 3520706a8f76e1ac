#pragma once

#include "framework/data/AbstractDataManager.h"

namespace radever {

/// The base of a record T that can save itself once it is registered with a manager.
template <class T>
class SerializedData : public ISerializedData {
 public:
  /// Runs after loading, also on a record that is new.
  void OnLoadEnd() override {}
  void SetDataManager(AbstractDataManager& manager) final { dataManager = manager; }

  void Save() const { dataManager->template SaveData<T>(); }

 private:
  Ref<AbstractDataManager> dataManager;
};

}  // namespace radever
