#pragma once

#include <utility>

#include "base/fields.h"
#include "engine/math/vector.h"
#include "engine/scene/asset.h"
#include "ui/screen/device_specific_component.h"
#include "ui/screen/device_specific_value.h"

namespace tessaly::engine {
class GridLayoutGroup;
class LayoutElement;
class LinearLayoutGroup;
class Node;
}  // namespace tessaly::engine

// The module's per-device values: one for phones however they are held, one for upright tablets and one for tablets
// held sideways, chosen anew at every read. All three are written in the asset.
//
//     type: SerializedFloat
//     phoneValue: 34
//     tabletPortraitValue: 44
//     tabletLandscapeValue: 44
namespace tessaly::daily_challenge {

/// The kit's per-device value, read by its rule, with every variant required.
template <class T>
class SerializedValue : public ui::DeviceSpecificValue<T> {
 public:
  void Describe(base::Fields& fields) override { this->DescribeAllVariants(fields); }

  /// For an asset made in code.
  void SetValues(T phone, T tabletPortrait, T tabletLandscape) {
    this->SetVariants(std::move(phone), std::move(tabletPortrait), std::move(tabletLandscape));
  }
};

class SerializedFloat final : public SerializedValue<float> {};
class SerializedInt final : public SerializedValue<int> {};
class SerializedVector2 final : public SerializedValue<engine::Vec2> {};

class SerializedLayoutElementSettings final : public SerializedValue<ui::LayoutElementSettings> {
 public:
  void Apply(engine::LayoutElement& element) const { Value().ApplyTo(element); }
};

class SerializedLayoutGroupSettings final : public SerializedValue<ui::LayoutGroupSettings> {
 public:
  void Apply(engine::LinearLayoutGroup& group) const { Value().ApplyTo(group); }
};

class SerializedGridLayoutSettings final : public SerializedValue<ui::GridSettings> {
 public:
  void Apply(engine::GridLayoutGroup& grid) const { Value().ApplyTo(grid); }
};

class SerializedRectTransform final : public SerializedValue<ui::RectTransformSettings> {
 public:
  void Apply(engine::Node& node) const { Value().ApplyTo(node); }
};

/// Re-applies a value at every turn of the device, as the windows manager above it (the module's own, for its
/// windows) reports it.
class DailyChallengeSerializedComponent : public ui::DeviceSpecificComponent {
 protected:
  void SetupWindowManager() override;
};

/// Sizes the layout element of its node. With `ManualApply` it waits for its owner to call `Apply`, and follows the
/// device's turns only from then on.
class SerializedLayoutElementComponent final : public DailyChallengeSerializedComponent {
 public:
  base::Ref<SerializedLayoutElementSettings> Value;
  bool ManualApply = false;

  void Describe(base::Fields& fields) override;
  void Apply();
  /// Null until the first `Apply`.
  base::Ref<engine::LayoutElement> LayoutElement() const { return _layoutElement; }

 protected:
  void OnAwake() override;
  void OnOrientationChanged(ui::ZorScreenOrientation orientation) override;

 private:
  base::Ref<engine::LayoutElement> _layoutElement;
  bool _applied = false;
};

/// Applies the value in its field `value` to its own node, at creation and after every turn.
template <class Settings>
class DailyChallengeSerializedApplier : public DailyChallengeSerializedComponent {
 public:
  base::Ref<Settings> Value;

  void Describe(base::Fields& fields) override { fields.Required("value", Value); }

 protected:
  void OnAwake() override { ApplyValue(); }
  void OnOrientationChanged(ui::ZorScreenOrientation /*orientation*/) override { ApplyValue(); }

 private:
  void ApplyValue();
};

extern template class DailyChallengeSerializedApplier<SerializedLayoutGroupSettings>;
extern template class DailyChallengeSerializedApplier<SerializedRectTransform>;

/// Sets the spacing, padding and expansion of the horizontal or vertical group of its node.
class SerializedLayoutGroupComponent final : public DailyChallengeSerializedApplier<SerializedLayoutGroupSettings> {};
/// Places its own node.
class SerializedRectTransformComponent final : public DailyChallengeSerializedApplier<SerializedRectTransform> {};

}  // namespace tessaly::daily_challenge
