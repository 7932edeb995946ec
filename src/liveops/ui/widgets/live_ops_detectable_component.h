#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace tessaly::liveops {

/// Registers its object under an id, so that code outside a screen can find a part of it, as a tutorial finds the
/// button it points at.
///
///     - LiveOpsDetectableComponent: {id: play_button}
class LiveOpsDetectableComponent final : public engine::Component {
 public:
  static constexpr std::string_view PlayButton = "play_button";

  ~LiveOpsDetectableComponent() override;

  void Describe(base::Fields& fields) override;
  const std::string& Id() const { return _id; }

  /// The `T` on the object of the first live component registered under `id`; none when no component has that id.
  template <class T>
  static base::Ref<T> GetComponent(std::string_view id) {
    const LiveOpsDetectableComponent* found = Find(id);
    return found ? found->GetNode().GetComponent<T>() : base::Ref<T>();
  }

 private:
  void OnCreate() override;
  void OnDestroy() override;
  static const LiveOpsDetectableComponent* Find(std::string_view id);

  /// Every live component, in the order of creation.
  static std::vector<LiveOpsDetectableComponent*> _instances;
  std::string _id;
};

}  // namespace tessaly::liveops
