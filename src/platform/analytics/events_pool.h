#pragma once

#include <memory>
#include <mutex>
#include <vector>

#include "platform/analytics/zorvane_analytics.h"

namespace tessaly::platform {

/// Lends event builders to any thread, so that their buffers are reused. It doubles when all are lent, and never
/// shrinks.
class EventsPool {
 public:
  ZorvaneAnalytics& GetFromPool(OptionalText eventId);
  void ReturnToPool(ZorvaneAnalytics& builder);

 private:
  std::mutex _lock;
  std::vector<std::unique_ptr<ZorvaneAnalytics>> _builders;
  std::vector<ZorvaneAnalytics*> _free;
};

}  // namespace tessaly::platform
