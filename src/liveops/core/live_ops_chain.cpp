/*
 * Runs queued asynchronous links one at a time, handing each a callback that either ends the chain
 * with a failure or starts the next link.
 */
#include "liveops/core/live_ops_chain.h"

#include "base/guard.h"

namespace tessaly::liveops {

void LiveOpsChain::Add(Link link) {
  if (_isRunning) throw LiveOpsChainException("already running");
  _links.push_back(std::move(link));
}

void LiveOpsChain::Start(Result callback) {
  if (_isRunning) throw LiveOpsChainException("already running");
  _callback = std::move(callback);
  IsInterrupted = false;
  _isRunning = true;
  Next();
}

void LiveOpsChain::Next() {
  if (IsInterrupted) return;
  if (_links.empty()) return End(nullptr);
  Link link = std::move(_links.front());
  _links.pop_front();
  // Guarded: a late step's answer after the chain is gone calls nothing.
  link(base::Guard(this, [this](std::shared_ptr<core::IFallbackData> error) {
    // A failure ends the chain at once; the links behind it stay queued.
    if (error) return End(std::move(error));
    Next();
  }));
}

void LiveOpsChain::End(std::shared_ptr<core::IFallbackData> error) {
  _isRunning = false;
  // Emptied before the call, with the running flag already down, so the callback may add links and
  // start the chain again.
  const Result callback = std::exchange(_callback, {});
  if (callback) callback(std::move(error));
}

}  // namespace tessaly::liveops
