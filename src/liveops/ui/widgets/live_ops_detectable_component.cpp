/*
 * Keeps a static list of live components, filled on creation and emptied on destruction, which
 * `Find` searches by id.
 */
#include "liveops/ui/widgets/live_ops_detectable_component.h"

#include <algorithm>

#include "base/fields.h"

namespace tessaly::liveops {

std::vector<LiveOpsDetectableComponent*> LiveOpsDetectableComponent::_instances;

LiveOpsDetectableComponent::~LiveOpsDetectableComponent() {
  // Covers an end without `OnDestroy`; when both run, the second erase finds nothing.
  std::erase(_instances, this);
}

void LiveOpsDetectableComponent::Describe(base::Fields& fields) {
  fields.Required("id", _id);
}

void LiveOpsDetectableComponent::OnCreate() {
  _instances.push_back(this);
}

void LiveOpsDetectableComponent::OnDestroy() {
  std::erase(_instances, this);
}

const LiveOpsDetectableComponent* LiveOpsDetectableComponent::Find(std::string_view id) {
  // Among equal ids the earliest created wins, until it is destroyed.
  const auto found = std::ranges::find_if(_instances, [id](const auto* instance) { return instance->_id == id; });
  return found == _instances.end() ? nullptr : *found;
}

}  // namespace tessaly::liveops
