#pragma once

#include <optional>
#include <utility>

#include "base/fields.h"
#include "engine/layout/grid_layout_group.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {
class LayoutElement;
class LinearLayoutGroup;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// A phone counts as a phone however it is held.
enum class DeviceLayout { Phone, TabletPortrait, TabletLandscape };
DeviceLayout CurrentDeviceLayout();

/// One setting in three variants. In data, a variant that is left out repeats the one before it.
///
///     type: DeviceSpecificFloat
///     phoneValue: 16
///     tabletPortraitValue: 32
///     tabletLandscapeValue: 48
template <class T>
class DeviceSpecificValue : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override {
    fields.Required("phoneValue", _phoneValue);
    fields.Optional("tabletPortraitValue", _tabletPortraitValue);
    fields.Optional("tabletLandscapeValue", _tabletLandscapeValue);
  }

  /// The variant for the device as it is held now.
  T Value() const {
    const DeviceLayout layout = CurrentDeviceLayout();
    if (layout == DeviceLayout::TabletLandscape && _tabletLandscapeValue) return *_tabletLandscapeValue;
    return layout == DeviceLayout::Phone ? _phoneValue : _tabletPortraitValue.value_or(_phoneValue);
  }

 protected:
  /// For a kind whose data must give every variant: an asset that leaves one out does not read.
  void DescribeAllVariants(base::Fields& fields) {
    fields.Required("phoneValue", _phoneValue);
    fields.Required("tabletPortraitValue", _tabletPortraitValue);
    fields.Required("tabletLandscapeValue", _tabletLandscapeValue);
  }

  void SetVariants(T phone, T tabletPortrait, T tabletLandscape) {
    _phoneValue = std::move(phone);
    _tabletPortraitValue = std::move(tabletPortrait);
    _tabletLandscapeValue = std::move(tabletLandscape);
  }

 private:
  T _phoneValue{};
  std::optional<T> _tabletPortraitValue;
  std::optional<T> _tabletLandscapeValue;
};

class DeviceSpecificFloat final : public DeviceSpecificValue<float> {};
class DeviceSpecificInt final : public DeviceSpecificValue<int> {};
class DeviceSpecificVector2 final : public DeviceSpecificValue<engine::Vec2> {};

struct GridSettings {
  engine::Insets padding;
  engine::Vec2 cellSize;
  engine::Vec2 spacing;
  engine::GridCorner startCorner = engine::GridCorner::UpperLeft;
  engine::Axis startAxis = engine::Axis::Horizontal;
  engine::ChildAlignment childAlignment = engine::ChildAlignment::UpperLeft;
  engine::GridConstraint constraint = engine::GridConstraint::Flexible;
  int constraintCount = 0;

  void Describe(base::Fields& fields);
  void ApplyTo(engine::GridLayoutGroup& grid) const;
};

class DeviceSpecificGridLayoutSettings final : public DeviceSpecificValue<GridSettings> {
 public:
  void Apply(engine::GridLayoutGroup& grid) const;
};

/// -1 leaves a size unset.
struct LayoutElementSettings {
  float minWidth = -1;
  float preferredWidth = -1;
  float flexibleWidth = -1;
  float minHeight = -1;
  float preferredHeight = -1;
  float flexibleHeight = -1;
  int layoutPriority = 0;

  void Describe(base::Fields& fields);
  void ApplyTo(engine::LayoutElement& element) const;
};

class DeviceSpecificLayoutElementSettings final : public DeviceSpecificValue<LayoutElementSettings> {
 public:
  void Apply(engine::LayoutElement& element) const;
};

/// The switches default to those of the engine's groups.
struct LayoutGroupSettings {
  float spacing = 0;
  engine::Insets padding;
  bool childControlWidth = true;
  bool childControlHeight = true;
  bool childForceExpandWidth = false;
  bool childForceExpandHeight = false;

  void Describe(base::Fields& fields);
  void ApplyTo(engine::LinearLayoutGroup& group) const;
};

class DeviceSpecificLayoutGroupSettings final : public DeviceSpecificValue<LayoutGroupSettings> {
 public:
  void Apply(engine::LinearLayoutGroup& group) const;
};

struct RectTransformSettings {
  engine::Vec2 anchorMin{0.5f, 0.5f};
  engine::Vec2 anchorMax{0.5f, 0.5f};
  engine::Vec2 pivot{0.5f, 0.5f};
  engine::Vec2 sizeDelta;
  engine::Vec2 anchoredPosition;

  void Describe(base::Fields& fields);
  void ApplyTo(engine::Node& node) const;
};

class DeviceSpecificRectTransform final : public DeviceSpecificValue<RectTransformSettings> {
 public:
  void Apply(engine::Node& node) const;
};

}  // namespace tessaly::ui
