#pragma once

#include <memory>
#include <string_view>

#include "engine/core/Signal.h"
#include "framework/TypeName.h"

namespace radever {

class AbstractDataManager;

/// A record that a data manager keeps.
class ISerializedData {
 public:
  virtual ~ISerializedData() = default;

  virtual void OnLoadEnd() = 0;
  virtual void SetDataManager(AbstractDataManager& manager) = 0;
};

/// Holds one record of each type, which it stores as JSON under the type's name.
class IDataManager : public virtual Tracked {
 public:
  /// Throws for a type that was never registered.
  template <class T>
  void SaveData() {
    SaveRecord(TypeName<T>());
  }

  /// Null, with an error in the log, when there is no such record.
  template <class T>
  std::shared_ptr<T> GetData() const {
    return std::dynamic_pointer_cast<T>(FindRecord(TypeName<T>()));
  }

  /// The action runs whenever the game leaves the foreground.
  virtual void RegisterAutoSave(Handler<> action) = 0;
  virtual void UnregisterAutoSave(const Handler<>& action) = 0;

 private:
  virtual void SaveRecord(std::string_view name) = 0;
  virtual std::shared_ptr<ISerializedData> FindRecord(std::string_view name) const = 0;
};

}  // namespace radever
