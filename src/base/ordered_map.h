#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

#include "base/errors.h"

namespace tessaly::base {

/// A map that keeps its entries in the order of insertion, for whatever reaches a file, the wire or the screen. It has
/// the interface of the standard maps. Look-ups are linear, and adding or erasing invalidates iterators.
template <class Key, class Mapped>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Mapped;
  using value_type = std::pair<Key, Mapped>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) : _entries(entries) {}

  auto begin() { return _entries.begin(); }
  auto begin() const { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto end() const { return _entries.end(); }
  std::size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }

  template <class K>
  auto find(const K& key) {
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
  }
  template <class K>
  auto find(const K& key) const {
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
  }
  template <class K>
  bool contains(const K& key) const {
    return find(key) != end();
  }

  const Mapped& at(const Key& key) const {
    const auto found = find(key);
    if (found == end()) throw ArgumentOutOfRangeError("The key is not in the map");
    return found->second;
  }
  Mapped& at(const Key& key) { return const_cast<Mapped&>(std::as_const(*this).at(key)); }

  Mapped& operator[](const Key& key) { return try_emplace(key).first->second; }

  /// Adds the entry unless the key is present; the flag of the result says whether it did.
  template <class... Args>
  auto try_emplace(const Key& key, Args&&... args) {
    if (const auto found = find(key); found != end()) return std::pair(found, false);
    _entries.emplace_back(key, Mapped(std::forward<Args>(args)...));
    return std::pair(end() - 1, true);
  }

  std::size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    _entries.erase(found);
    return 1;
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> _entries;
};

}  // namespace tessaly::base
