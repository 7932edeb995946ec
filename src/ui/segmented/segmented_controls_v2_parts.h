#pragma once

#include <deque>

#include "engine/tween/tween.h"
#include "ui/segmented/segmented_controls_setup_v2.h"

// The three layers of a `SegmentedControlsV2`. Each shares its parent's width equally among the segments.

namespace tessaly::engine {
class Image;
class Node;
}  // namespace tessaly::engine

namespace tessaly::ui {

class SegmentedControlsV2Item;

struct SegmentAnimation {
  float duration = 0.3f;
  engine::Ease ease = engine::Ease::InOutQuart;
};

/// The segments. Those that a rebuild does not need are kept for a later one.
class SegmentedControlsV2Items {
 public:
  SegmentedControlsV2Items(base::Ref<SegmentedControlsV2Item> itemTemplate, base::Ref<engine::Node> parent,
                           SegmentAnimation animation);

  void Build(const std::vector<SegmentedControlsSetupItemV2>& segments, int current,
             const std::function<void(int)>& onClick, const SegmentedControlsColorSetup& colors);
  void LayOut();
  void Select(int index, bool animated);
  void SetBadge(int index, const std::optional<std::string>& value, bool animated);

 private:
  base::Ref<SegmentedControlsV2Item> _template;
  base::Ref<engine::Node> _parent;
  SegmentAnimation _animation;
  std::vector<base::Ref<SegmentedControlsV2Item>> _active;
  std::deque<base::Ref<SegmentedControlsV2Item>> _cached;
};

/// The highlight.
class SegmentedControlsV2Selection {
 public:
  SegmentedControlsV2Selection(base::Ref<engine::Node> selection, SegmentAnimation animation);

  void Build(int count, int current);
  /// Also puts it under the current segment at once.
  void LayOut();
  void Select(int index, bool animated);

 private:
  base::Ref<engine::Node> _selection;
  SegmentAnimation _animation;
  int _current = 0;
  int _count = 1;
  float _width = 0;
  engine::Tween _tween;
};

/// The lines between three or more segments; those beside the selected one are transparent.
class SegmentedControlsV2Separators {
 public:
  SegmentedControlsV2Separators(base::Ref<engine::Image> separatorTemplate, base::Ref<engine::Node> parent,
                                SegmentAnimation animation);

  void Build(int itemsCount, int current, engine::Color color);
  void LayOut();
  void Select(int index, bool animated);

 private:
  float AlphaOf(int separator, int selected) const;

  base::Ref<engine::Image> _template;
  base::Ref<engine::Node> _parent;
  SegmentAnimation _animation;
  std::vector<base::Ref<engine::Image>> _active;
  std::deque<base::Ref<engine::Image>> _cached;
  engine::Color _activeColor;
  int _current = 0;
};

}  // namespace tessaly::ui
