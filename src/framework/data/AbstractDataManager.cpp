/*
 * Files records by type name and writes them to the preferences as JSON. Register keeps a record
 * and its writer under one name, and SaveRecord, called directly or by the auto-save signal, looks
 * up both.
 */
#include "framework/data/AbstractDataManager.h"

namespace radever {

void AbstractDataManager::RegisterAutoSave(Handler<> action) { AutoSaveHost().OnAutoSave().Add(std::move(action)); }

void AbstractDataManager::UnregisterAutoSave(const Handler<>& action) { AutoSaveHost().OnAutoSave().Remove(action); }

AutoSave& AbstractDataManager::AutoSaveHost() {
  if (!autoSaveHost) autoSaveHost = AutoSave::Create();
  return *autoSaveHost;
}

void AbstractDataManager::Register(std::string_view name, std::shared_ptr<ISerializedData> record, Writer writer,
                                   bool autoSave) {
  record->SetDataManager(*this);
  // A refused duplicate returns here, so it neither replaces the writer nor adds a second
  // auto-save action.
  if (!dataDict.try_emplace(name, std::move(record)).second) return Log::Error("Data {} already registered", name);
  converterDict[name] = writer;
  if (autoSave) RegisterAutoSave({this, [this, name] { SaveRecord(name); }});
}

void AbstractDataManager::SaveRecord(std::string_view name) {
  const auto record = FindRecord(name);
  const auto writer = converterDict.find(name);
  if (writer == converterDict.end()) throw std::logic_error(fmt::format("Register {} before saving it", name));
  Log::Info("SaveData: {}", name);
  // SetData can file a null pointer; that is stored as the text "null", which parses to the same
  // value as blank text.
  Prefs().SetString(name, (record ? writer->second(*record) : Json{}).Dump());
}

std::shared_ptr<ISerializedData> AbstractDataManager::FindRecord(std::string_view name) const {
  if (const auto found = dataDict.find(name); found != dataDict.end()) return found->second;
  Log::Error("Data {} not found", name);
  return nullptr;
}

}  // namespace radever
