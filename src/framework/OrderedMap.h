#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace radever {

/// A map that iterates in the order its keys were first added, for the small maps whose order the player can see.
/// It offers the operations of std::map under their names. Look-ups are linear, and adding or erasing a key
/// invalidates iterators and references.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;
  using iterator = std::vector<value_type>::iterator;
  using const_iterator = std::vector<value_type>::const_iterator;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) try_emplace(key, value);
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }

  iterator find(const Key& key) { return Find(entries, key); }
  const_iterator find(const Key& key) const { return Find(entries, key); }
  bool contains(const Key& key) const { return find(key) != end(); }
  Value& at(const Key& key) { return Existing(entries, key); }
  const Value& at(const Key& key) const { return Existing(entries, key); }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    if (const auto found = find(key); found != end()) return {found, false};
    entries.emplace_back(key, Value(std::forward<Args>(args)...));
    return {end() - 1, true};
  }

  /// A key that is already present keeps its place.
  void insert_or_assign(const Key& key, Value value) {
    if (const auto found = find(key); found != end()) {
      found->second = std::move(value);
    } else {
      entries.emplace_back(key, std::move(value));
    }
  }

  iterator erase(const_iterator position) { return entries.erase(position); }
  std::size_t erase(Key key) {
    return std::erase_if(entries, [&](const value_type& entry) { return entry.first == key; });
  }
  void clear() { entries.clear(); }

  bool operator==(const OrderedMap&) const = default;

 private:
  static auto Find(auto& entries, const Key& key) {
    return std::find_if(entries.begin(), entries.end(), [&](const value_type& entry) { return entry.first == key; });
  }

  static auto& Existing(auto& entries, const Key& key) {
    const auto found = Find(entries, key);
    if (found == entries.end()) throw std::out_of_range("The key is not in the map");
    return found->second;
  }

  std::vector<value_type> entries;
};

}  // namespace radever
