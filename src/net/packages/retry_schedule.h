#pragma once

#include <optional>
#include <vector>

namespace tessaly::net {

/// How a feature retries a failed fetch: the waits, in seconds, before the first retry, the second and so on, the last
/// one repeating; and how many retries there may be, or no limit.
struct RetryPolicy {
  std::vector<double> delays;
  std::optional<int> retryLimit;

  /// The wait before retry `retry` (0 for the first), or none once the limit is reached.
  std::optional<double> DelayBefore(int retry) const;
};

/// A failure that the device can mend, such as a lost connection, waits as the next retry would without using one up.
enum class RetryFailure { Counted, Fixable };

/// For a failure that has just happened, with `failures` counted before it: the wait before trying again, or none
/// when the fetch should stop. A counted failure adds to `failures`, also when it stops the fetch.
std::optional<double> NextRetry(const RetryPolicy& policy, int& failures, RetryFailure failure);

/// Counts the failures of one fetch against its policy. A new session starts the count again.
class RetrySchedule {
 public:
  using Failure = RetryFailure;

  explicit RetrySchedule(RetryPolicy policy) : _policy(std::move(policy)) {}

  /// As `NextRetry`.
  std::optional<double> Next(Failure failure = Failure::Counted) { return NextRetry(_policy, _failures, failure); }
  /// The counted failures since the start or the last reset.
  int Failures() const { return _failures; }
  void Reset() { _failures = 0; }
  const RetryPolicy& Policy() const { return _policy; }

 private:
  RetryPolicy _policy;
  int _failures = 0;
};

}  // namespace tessaly::net
