/*
 * Checks what an Event does when its handlers change or destroy it during a raise, and how
 * subscriptions tied to an owner end with that owner.
 */
#include "base/event.h"

#include <gtest/gtest.h>

#include "base/guard.h"

namespace tessaly::base {
namespace {

struct Listener : Object {
  int total = 0;
  void Add(int amount) { total += amount; }
};

TEST(Event, RaisesASnapshotEvenWhenAHandlerDestroysTheEvent) {
  std::string order;
  auto event = std::make_unique<Event<>>();
  EventToken second{};
  event->Subscribe([&] {
    order += 'a';
    // `b` still runs and `c` does not: a raise works through the handlers that were there when it
    // began.
    event->Unsubscribe(second);
    event->Subscribe([&] { order += 'c'; });
    event.reset();
  });
  second = event->Subscribe([&] { order += 'b'; });
  event->Raise();
  EXPECT_EQ(order, "ab");
}

TEST(Event, RemovesOneOfTwoEqualSubscriptions) {
  Listener listener;
  Event<int> event;
  // Removing what was not subscribed does nothing.
  event.Unsubscribe(&listener, &Listener::Add);
  event.Subscribe(&listener, &Listener::Add);
  event.Subscribe(&listener, &Listener::Add);
  event.Raise(1);
  event.Unsubscribe(&listener, &Listener::Add);
  event.Raise(10);
  // Two handlers add 1 each, then the one left adds 10.
  EXPECT_EQ(listener.total, 12);
}

TEST(Event, PinsAnOwnerForItsCallAndForgetsItAfterwards) {
  auto listener = std::make_shared<Listener>();
  Listener* raw = listener.get();
  int calls = 0;
  const auto dropOwner = [&] {
    listener.reset();
    // `raw` is still valid although the last shared pointer is gone, because the running call
    // holds the owner. The second handler and `guarded` then find it dead and do nothing.
    calls += ++raw->total;
  };
  Event<> event;
  event.Subscribe(raw, dropOwner);
  event.Subscribe(raw, dropOwner);
  const Action guarded = Guard(raw, dropOwner);
  event.Raise();
  guarded();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(event.HasHandlers());
}

}  // namespace
}  // namespace tessaly::base
