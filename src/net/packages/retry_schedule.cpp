/*
 * Picks the wait before a retry from a list of delays, and counts the failures that use retries
 * up.
 */
#include "net/packages/retry_schedule.h"

#include <algorithm>

namespace tessaly::net {

std::optional<double> RetryPolicy::DelayBefore(int retry) const {
  if (delays.empty() || (retryLimit && retry >= *retryLimit)) return std::nullopt;
  // With delays of 1, 5 and 30, retry 1 waits 5 seconds and retry 7 waits 30.
  return delays[std::clamp<std::size_t>(static_cast<std::size_t>(std::max(retry, 0)), 0, delays.size() - 1)];
}

std::optional<double> NextRetry(const RetryPolicy& policy, int& failures, RetryFailure failure) {
  const int retry = failures;
  if (failure == RetryFailure::Counted) ++failures;
  return policy.DelayBefore(retry);
}

}  // namespace tessaly::net
