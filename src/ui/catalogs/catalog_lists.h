#pragma once

#include <algorithm>
#include <vector>

/// What the catalogs do alike with their lists.
namespace tessaly::ui::CatalogLists {

/// The index of the first match, or -1.
template <class T, class Predicate>
int IndexOf(const std::vector<T>& list, Predicate matches) {
  const auto found = std::ranges::find_if(list, matches);
  return found == list.end() ? -1 : static_cast<int>(found - list.begin());
}

/// What `find` answers for the device, or else for the other device.
template <class Find>
auto OwnSetFirst(bool isTablet, Find find) {
  const auto own = find(isTablet);
  return own ? own : find(!isTablet);
}

template <class T>
void Append(std::vector<T>& list, const std::vector<T>& more) {
  list.insert(list.end(), more.begin(), more.end());
}

}  // namespace tessaly::ui::CatalogLists
