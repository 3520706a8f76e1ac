#pragma once

#include <map>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

// Data assets: authored as JSON, and loaded with FromJsonText.
namespace radever {

template <class TK, class TV>
struct Kvp {
  TK key{};
  TV value{};

  void JsonFields(auto& json) { json("key", key)("value", value); }
};

/// The base of an asset that is an authored list.
template <class T>
struct DataAssetList {
  std::vector<T> list;

  void JsonFields(auto& json) { json("list", list); }
};

/// The base of an asset that is an authored list of pairs, used as a dictionary. Changes reach the dictionary alone,
/// so a fresh load starts again from the list. A key listed twice makes the first use throw.
template <class TK, class TV>
class DicResource {
 public:
  /// Throws std::out_of_range if the key is missing.
  const TV& operator[](const TK& key) const { return RealDict().at(key); }
  void Set(const TK& key, TV value) { RealDict().insert_or_assign(key, std::move(value)); }
  bool Contains(const TK& key) const { return RealDict().contains(key); }
  void Remove(const TK& key) { RealDict().erase(key); }
  void Clear() { RealDict().clear(); }
  /// Throws std::invalid_argument if the key is present.
  void Add(const TK& key, TV value) { AddTo(RealDict(), key, std::move(value)); }

  void JsonFields(auto& json) { json("dict", dict); }

 private:
  using Dictionary = std::map<TK, TV>;

  static void AddTo(Dictionary& dictionary, const TK& key, TV value) {
    if (!dictionary.try_emplace(key, std::move(value)).second) {
      throw std::invalid_argument("The key is already in the dictionary");
    }
  }

  Dictionary& RealDict() const {
    if (!realDic) Init();
    return *realDic;
  }

  void Init() const {
    realDic.emplace();
    for (const auto& [key, value] : dict) AddTo(*realDic, key, value);
  }

  std::vector<Kvp<TK, TV>> dict;
  mutable std::optional<Dictionary> realDic;
};

}  // namespace radever
