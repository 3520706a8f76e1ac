#pragma once

#include <map>

#include "framework/data/IDataManager.h"
#include "framework/json/JsonSerializer.h"
#include "framework/prefs/AutoSave.h"
#include "framework/prefs/IPrefs.h"
#include "platform/Log.h"

namespace radever {

/// A data manager over whichever preferences its subclass names. `Converters` are extra JSON converters.
class AbstractDataManager : public IDataManager {
 public:
  /// Loads the record and files it. A second registration of a type is logged and changes nothing.
  template <class T, class... Converters>
  void RegisterData(bool autoSave) {
    const auto write = [](const ISerializedData& record) {
      return JsonSerializer<Converters...>::Write(dynamic_cast<const T&>(record));
    };
    Register(TypeName<T>(), LoadData<T, Converters...>(), write, autoSave);
  }

  /// Never fails on what is stored: unreadable text is logged and gives a new record.
  template <class T, class... Converters>
  std::shared_ptr<T> LoadData() {
    try {
      return ReadRecord<T, Converters...>(Json::Parse(Prefs().GetString(TypeName<T>())));
    } catch (const std::exception& error) {
      Log::Error("LoadData: {}", error.what());
      return ReadRecord<T, Converters...>(Json{});
    }
  }

  /// Replaces the filed record, unless the two are equal. It neither saves the record nor gives it this manager.
  template <class T>
  void SetData(std::shared_ptr<T> data) {
    auto& filed = dataDict[TypeName<T>()];
    if constexpr (std::equality_comparable<T>) {
      const auto* const current = dynamic_cast<const T*>(filed.get());
      if (current && data && *current == *data) return;
    }
    filed = std::move(data);
  }

  void RegisterAutoSave(Handler<> action) override;
  void UnregisterAutoSave(const Handler<>& action) override;
  /// Made at its first use.
  AutoSave& AutoSaveHost();

 protected:
  virtual IPrefs& Prefs() = 0;

 private:
  using Writer = Json (*)(const ISerializedData&);

  template <class T, class... Converters>
  static std::shared_ptr<T> ReadRecord(const Json& json) {
    auto record = std::make_shared<T>();
    JsonSerializer<Converters...>::Read(json, *record);
    static_cast<ISerializedData&>(*record).OnLoadEnd();
    return record;
  }

  void Register(std::string_view name, std::shared_ptr<ISerializedData> record, Writer writer, bool autoSave);
  void SaveRecord(std::string_view name) override;
  std::shared_ptr<ISerializedData> FindRecord(std::string_view name) const override;

  Ref<AutoSave> autoSaveHost;
  // The keys are type names, which last as long as the program.
  std::map<std::string_view, std::shared_ptr<ISerializedData>> dataDict;
  std::map<std::string_view, Writer> converterDict;
};

}  // namespace radever
