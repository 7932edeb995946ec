#pragma once

#include <deque>
#include <functional>
#include <memory>

#include "base/errors.h"
#include "base/object.h"
#include "core/utils/fallback_data.h"

namespace tessaly::liveops {

struct LiveOpsChainException : base::Error {
  using Error::Error;
};

/// Asynchronous steps run one after another; the first failure ends the chain with it.
class LiveOpsChain final : public base::Object {
 public:
  /// A failure, or null for success.
  using Result = std::function<void(std::shared_ptr<core::IFallbackData> error)>;
  using Link = std::function<void(Result done)>;

  /// Throws `LiveOpsChainException` "already running" while running.
  void Add(Link link);
  /// The same exception while running. `callback` hears the end, unless the chain is interrupted first.
  void Start(Result callback);

  /// Set, it stops the chain before its next step; the chain then stays marked running and calls nothing.
  bool IsInterrupted = false;
  bool IsRunning() const { return _isRunning; }

 private:
  void Next();
  void End(std::shared_ptr<core::IFallbackData> error);

  std::deque<Link> _links;
  Result _callback;
  bool _isRunning = false;
};

}  // namespace tessaly::liveops
