#include "platform/analytics/events_pool.h"

#include <algorithm>

namespace tessaly::platform {

ZorvaneAnalytics& EventsPool::GetFromPool(OptionalText eventId) {
  constexpr std::size_t kFirstCapacity = 4;
  const std::scoped_lock lock(_lock);
  if (_free.empty()) {
    const std::size_t capacity = std::max(kFirstCapacity, 2 * _builders.size());
    while (_builders.size() < capacity) _free.push_back(_builders.emplace_back(new ZorvaneAnalytics()).get());
  }
  ZorvaneAnalytics& builder = *_free.back();
  _free.pop_back();
  builder.Reset(eventId);
  return builder;
}

void EventsPool::ReturnToPool(ZorvaneAnalytics& builder) {
  const std::scoped_lock lock(_lock);
  // Sent twice by mistake, it must still not be lent to two senders at once.
  if (std::ranges::find(_free, &builder) == _free.end()) _free.push_back(&builder);
}

}  // namespace tessaly::platform
