#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <ranges>
#include <set>
#include <vector>

#include "base/errors.h"

// Small algorithms over maps and sequences, beyond what the standard library has.

namespace tessaly::core {

namespace detail {

/// From 0 to `count` - 1, drawn by the engine's shared generator.
std::size_t SharedRandomIndex(std::size_t count);
/// The same from a generator made for this one draw.
std::size_t PrivateRandomIndex(std::size_t count);

template <class T>
bool IsNull([[maybe_unused]] const T& item) {
  if constexpr (requires { item.operator->(); } || std::is_pointer_v<T>) return !item;
  return false;
}

}  // namespace detail

template <class Map>
void AddSafely(Map& map, const typename Map::key_type& key, typename Map::mapped_type value) {
  map[key] = std::move(value);
}

template <class Map>
auto& GetOrAddList(Map& map, const typename Map::key_type& key) {
  return map[key];
}

template <class Map>
void AddSafelyToList(Map& map, const typename Map::key_type& key, typename Map::mapped_type::value_type value) {
  map[key].push_back(std::move(value));
}

/// Removes the first equal element of the key's list. The key stays, even with an empty list.
template <class Map>
bool RemoveSafelyFromList(Map& map, const typename Map::key_type& key,
                          const typename Map::mapped_type::value_type& value) {
  const auto entry = map.find(key);
  if (entry == map.end()) return false;
  auto& list = entry->second;
  const auto found = std::find(list.begin(), list.end(), value);
  if (found == list.end()) return false;
  list.erase(found);
  return true;
}

/// The first element of each key, in the order of `source`.
template <std::ranges::range Range, class KeySelector>
auto DistinctBy(const Range& source, KeySelector keySelector) {
  using T = std::ranges::range_value_t<Range>;
  std::set<std::decay_t<std::invoke_result_t<KeySelector, const T&>>> seenKeys;
  std::vector<T> distinct;
  for (const auto& element : source) {
    if (seenKeys.insert(std::invoke(keySelector, element)).second) distinct.push_back(element);
  }
  return distinct;
}

/// Starts with the first element and takes each later one for which `condition(choice, element)` holds. Throws for an
/// empty `source`.
template <std::ranges::range Range, class Condition>
std::ranges::range_value_t<Range> SelectByCondition(const Range& source, Condition condition) {
  if (std::ranges::empty(source)) throw base::ArgumentError("no elements");
  auto choice = std::begin(source);
  for (auto element = std::next(choice); element != std::end(source); ++element) {
    if (condition(*choice, *element)) choice = element;
  }
  return *choice;
}

/// Of equal keys the earliest wins.
template <std::ranges::range Range, class Key>
auto MinElement(const Range& source, Key key) {
  return SelectByCondition(source,
                           [&](auto& best, auto& next) { return std::invoke(key, next) < std::invoke(key, best); });
}

template <std::ranges::range Range, class Key>
auto MaxElement(const Range& source, Key key) {
  return SelectByCondition(source,
                           [&](auto& best, auto& next) { return std::invoke(key, best) < std::invoke(key, next); });
}

/// Appends `item` unless it is null or `predicate` fails for an element of the list.
template <class T, class Predicate>
bool AddOnce(std::vector<T>& list, std::type_identity_t<T> item, Predicate predicate) {
  if (detail::IsNull(item) || !std::all_of(list.begin(), list.end(), predicate)) return false;
  list.push_back(std::move(item));
  return true;
}

/// Appends `item` unless it is null or in the list.
template <class T>
bool AddOnce(std::vector<T>& list, const std::type_identity_t<T>& item) {
  return AddOnce(list, item, [&](const T& other) { return !(other == item); });
}

/// An element drawn by the engine's shared generator.
template <class T>
T Random(const std::vector<T>& list, std::type_identity_t<T> defaultValue = {}) {
  return list.empty() ? defaultValue : list[detail::SharedRandomIndex(list.size())];
}

/// One of the elements that satisfy `predicate`. The draw leaves the shared generator's sequence alone.
template <class T, std::predicate<const T&> Predicate>
T Random(const std::vector<T>& list, Predicate predicate, std::type_identity_t<T> defaultValue = {}) {
  std::vector<T> matching;
  std::copy_if(list.begin(), list.end(), std::back_inserter(matching), predicate);
  return matching.empty() ? defaultValue : matching[detail::PrivateRandomIndex(matching.size())];
}

template <class T>
T GetValueAndRemove(std::vector<T>& list, std::ptrdiff_t index, std::type_identity_t<T> defaultValue = {}) {
  if (index < 0 || index >= std::ssize(list)) return defaultValue;
  const auto position = list.begin() + index;
  T value = std::move(*position);
  list.erase(position);
  return value;
}

template <class T>
T GetFirstAndRemove(std::vector<T>& list, std::type_identity_t<T> defaultValue = {}) {
  return GetValueAndRemove(list, 0, std::move(defaultValue));
}

template <class T>
T GetLastAndRemove(std::vector<T>& list, std::type_identity_t<T> defaultValue = {}) {
  return GetValueAndRemove(list, std::ssize(list) - 1, std::move(defaultValue));
}

/// Consecutive parts of `partSize` elements, the last one holding the rest. Throws for a size below 1.
template <class T>
std::vector<std::vector<T>> SplitList(const std::vector<T>& list, int partSize) {
  if (partSize < 1) throw base::ArgumentOutOfRangeError("partSize");
  std::vector<std::vector<T>> parts;
  for (auto first = list.begin(); first != list.end();) {
    const auto last = first + std::min<std::ptrdiff_t>(partSize, list.end() - first);
    parts.emplace_back(first, last);
    first = last;
  }
  return parts;
}

}  // namespace tessaly::core
