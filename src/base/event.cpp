/*
 * Keeps an event's subscriptions in the order they were made and runs them from a copy, so that a
 * handler may change the list during a raise.
 */
#include "base/event.h"

#include <algorithm>
#include <atomic>

namespace tessaly::base::detail {

void HandlerList::Unsubscribe(EventToken token) {
  std::erase_if(_entries, [token](const Entry& entry) { return entry.token == token; });
}

bool HandlerList::HasHandlers() const {
  return std::ranges::any_of(_entries, &Entry::IsLive);
}

EventToken HandlerList::Add(Object* owner, MethodId method, std::shared_ptr<void> handler) {
  // Shared by all lists and counted from 1, so a token matches in no other list and differs from
  // the default token, 0.
  static std::atomic<std::uint64_t> lastToken = 0;
  // Long-lived events would otherwise collect the subscriptions of every scene that ever listened.
  std::erase_if(_entries, [](const Entry& entry) { return !entry.IsLive(); });
  const EventToken token{++lastToken};
  _entries.push_back({token, owner != nullptr, owner, method, std::move(handler)});
  return token;
}

void HandlerList::RemoveMethod(const Object* owner, MethodId method) {
  const auto latest = std::find_if(_entries.rbegin(), _entries.rend(),
                                   [&](const Entry& entry) { return entry.owner == owner && entry.method == method; });
  // A reverse iterator's base() lies one past its element: for a match at index 2, latest.base()
  // is index 3, and the extra step gives 2.
  if (latest != _entries.rend()) _entries.erase(std::next(latest).base());
}

void HandlerList::RemoveOwner(const Object* owner) {
  std::erase_if(_entries, [owner](const Entry& entry) { return entry.isOwned && entry.owner == owner; });
}

void HandlerList::ForEach(void (*call)(void*, void*), void* context) const {
  // The copy shares ownership of the handlers, so one that is unsubscribed during the raise stays
  // valid and is still called.
  const std::vector<Entry> snapshot = _entries;
  for (const Entry& entry : snapshot) {
    if (!entry.IsLive()) continue;
    const std::shared_ptr<Object> pin = entry.isOwned ? Pin(entry.owner.Get()) : nullptr;
    call(entry.handler.get(), context);
  }
}

}  // namespace tessaly::base::detail
