#include "liveops/ui/widgets/live_ops_detectable_component.h"

#include <algorithm>

#include "base/fields.h"

namespace tessaly::liveops {

std::vector<LiveOpsDetectableComponent*> LiveOpsDetectableComponent::_Instances;

LiveOpsDetectableComponent::~LiveOpsDetectableComponent() {
  std::erase(_Instances, this);
}

void LiveOpsDetectableComponent::Describe(base::Fields& fields) {
  fields.Required("id", _id);
}

void LiveOpsDetectableComponent::OnCreate() {
  _Instances.push_back(this);
}

void LiveOpsDetectableComponent::OnDestroy() {
  std::erase(_Instances, this);
}

const LiveOpsDetectableComponent* LiveOpsDetectableComponent::Find(std::string_view id) {
  const auto found = std::ranges::find_if(_Instances, [id](const auto* instance) { return instance->_id == id; });
  return found == _Instances.end() ? nullptr : *found;
}

}  // namespace tessaly::liveops
