/*
 * Stores explicit layout sizes for a node and offers them to the layout measurement, one
 * `LayoutSizes` per axis. Setters and enabling or disabling mark the layout dirty, so new values
 * take effect at the next rebuild rather than inside the call.
 */
#pragma once

#include "engine/layout/layout_element.h"
#include "engine/scene/component.h"

namespace tessaly::engine {

/// States a node's layout sizes, over those of its text, image or group. -1 leaves a size unset.
class LayoutElement final : public Component, public ILayoutElement {
 public:
  void Describe(base::Fields& fields) override;

  float MinWidth() const { return _width.minimum; }
  float MinHeight() const { return _height.minimum; }
  float PreferredWidth() const { return _width.preferred; }
  float PreferredHeight() const { return _height.preferred; }
  float FlexibleWidth() const { return _width.flexible; }
  float FlexibleHeight() const { return _height.flexible; }
  void SetMinWidth(float width) { SetSize(_width.minimum, width); }
  void SetMinHeight(float height) { SetSize(_height.minimum, height); }
  void SetPreferredWidth(float width) { SetSize(_width.preferred, width); }
  void SetPreferredHeight(float height) { SetSize(_height.preferred, height); }
  void SetFlexibleWidth(float share) { SetSize(_width.flexible, share); }
  void SetFlexibleHeight(float share) { SetSize(_height.flexible, share); }

  /// Takes the node out of its parent's group.
  bool IgnoreLayout() const { return _ignoreLayout; }
  // Takes effect in both directions: a change marks the node, and when the node becomes ignored
  // its parent is marked too.
  void SetIgnoreLayout(bool ignore);

  // Sizes left at -1 are passed on as unset.
  LayoutSizes GetLayoutSizes(Axis axis) override { return axis == Axis::Horizontal ? _width : _height; }
  int LayoutPriority() const override { return _priority; }
  void SetLayoutPriority(int priority);

 protected:
  void OnEnable() override { MarkDirty(); }
  void OnDisable() override { MarkDirty(); }

 private:
  // `field` must refer into `_width` or `_height`. Writing the value it already holds does not
  // mark the layout.
  void SetSize(float& field, float value);
  void MarkDirty();

  LayoutSizes _width;
  LayoutSizes _height;
  // One above the default of `ILayoutElement`, so sizes set here win over those of elements that
  // keep that default.
  int _priority = 1;
  bool _ignoreLayout = false;
};

}  // namespace tessaly::engine
