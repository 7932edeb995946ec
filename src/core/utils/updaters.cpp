/*
 * Finds the two per-frame updaters through the persistent-component helpers. Removal looks only
 * for an updater that already exists, so a subscriber's clean-up at shutdown cannot make a new
 * one.
 */
#include "core/utils/updaters.h"

#include "core/utils/persistent_component.h"

namespace tessaly::core {

base::Ref<ZUpdater> ZUpdater::Instance() {
  return PersistentComponent<ZUpdater>();
}

void ZUpdater::Remove(IZUpdate* subscriber) {
  if (const auto updater = ExistingComponent<ZUpdater>()) updater->_updates.Remove(subscriber);
}

base::Ref<ZLateUpdater> ZLateUpdater::Instance() {
  return PersistentComponent<ZLateUpdater>();
}

void ZLateUpdater::Remove(IZLateUpdate* subscriber) {
  if (const auto updater = ExistingComponent<ZLateUpdater>()) updater->_lateUpdates.Remove(subscriber);
}

}  // namespace tessaly::core
