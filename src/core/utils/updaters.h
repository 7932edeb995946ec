#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/scene/component.h"

namespace tessaly::core {

class IZUpdate {
 public:
  virtual ~IZUpdate() = default;
  virtual void ZUpdate() = 0;
};

class IZLateUpdate {
 public:
  virtual ~IZLateUpdate() = default;
  virtual void ZLateUpdate() = 0;
};

/// Subscribers in the order added, duplicates allowed. One that is added during a pass waits for the next; one that is
/// removed or dies during a pass is not called.
template <class Subscriber>
class UpdateList {
 public:
  void Add(Subscriber* subscriber) { _entries.push_back({++_lastId, subscriber}); }

  void Remove(Subscriber* subscriber) {
    const auto first = std::ranges::find_if(_entries, [&](const Entry& entry) { return entry.target == subscriber; });
    if (first != _entries.end()) _entries.erase(first);
  }

  void CallEach(void (Subscriber::*method)()) {
    std::erase_if(_entries, [](const Entry& entry) { return !entry.target; });
    // Ids rise along the list, so the place of the pass is found again whatever a subscriber did to it.
    const std::uint64_t lastId = _lastId;
    for (std::uint64_t id = 0;;) {
      const auto next = std::ranges::upper_bound(_entries, id, {}, &Entry::id);
      if (next == _entries.end() || next->id > lastId) return;
      id = next->id;
      if (Subscriber* target = next->target.Get()) {
        const auto pin = base::Pin(target);
        (target->*method)();
      }
    }
  }

 private:
  struct Entry {
    std::uint64_t id;
    base::Ref<Subscriber> target;
  };

  std::vector<Entry> _entries;
  std::uint64_t _lastId = 0;
};

/// Calls plain services once a frame. A subscriber derives from `base::Object`, and is dropped when it is gone.
class ZUpdater final : public engine::Component {
 public:
  /// Made at the first call; empty while no application runs.
  static base::Ref<ZUpdater> Instance();

  static void Add(IZUpdate* subscriber) { Instance()->_updates.Add(subscriber); }
  /// Removes the first of its subscriptions.
  static void Remove(IZUpdate* subscriber);

 private:
  void Update() override { _updates.CallEach(&IZUpdate::ZUpdate); }

  UpdateList<IZUpdate> _updates;
};

/// The counterpart of `ZUpdater` for the late phase, to which nothing can subscribe so far.
class ZLateUpdater final : public engine::Component {
 public:
  static base::Ref<ZLateUpdater> Instance();

  static void Remove(IZLateUpdate* subscriber);

 private:
  void LateUpdate() override { _lateUpdates.CallEach(&IZLateUpdate::ZLateUpdate); }

  UpdateList<IZLateUpdate> _lateUpdates;
};

}  // namespace tessaly::core
