/*
 * Keeps one process-wide table from a type to a shared pointer of erased type, which the header's
 * templates fill and read back through a cast.
 */
#include "daily_challenge/daily_challenge_context.h"

#include "base/errors.h"

namespace tessaly::daily_challenge {
namespace {

std::map<std::type_index, std::shared_ptr<void>>& Bindings() {
  static std::map<std::type_index, std::shared_ptr<void>> bindings;
  return bindings;
}

}  // namespace

void DailyChallengeContext::BindErased(std::type_index type, std::shared_ptr<void> instance) {
  // `emplace` leaves an entry that exists untouched, so a refused second bind throws with the
  // first object still in place.
  if (!Bindings().emplace(type, std::move(instance)).second) {
    throw base::ArgumentError(std::string("An item with the same key has already been added: ") + type.name());
  }
}

std::shared_ptr<void> DailyChallengeContext::Find(std::type_index type) {
  const auto found = Bindings().find(type);
  return found == Bindings().end() ? nullptr : found->second;
}

void DailyChallengeContext::UnbindErased(std::type_index type) {
  Bindings().erase(type);
}

void DailyChallengeContext::Reset() {
  Bindings().clear();
}

}  // namespace tessaly::daily_challenge
