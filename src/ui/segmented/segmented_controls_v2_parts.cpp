/*
 * Builds, places and animates the three layers of the row. `Build` fits a layer to the number of
 * segments and puts it in its final state at once, `LayOut` works out positions from the parent's
 * present width, and `Select` moves the state to another index, with or without a tween. Segments
 * and separators come from a cache through `Resize`, while the highlight is a single node. The
 * layers share no state, so the caller must give each the same count and index.
 */
#include "ui/segmented/segmented_controls_v2_parts.h"

#include "engine/drawing/image.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "ui/segmented/segmented_controls_v2_item.h"

namespace tessaly::ui {
namespace {

namespace Tweens = engine::Tweens;

/// Brings `active` to `count` parts, through the cache before any new copy of `original`.
template <class T>
void Resize(std::vector<base::Ref<T>>& active, std::deque<base::Ref<T>>& cached, std::size_t count, const T& original,
            const base::Ref<engine::Node>& parent) {
  // The surplus leaves from the end, so the parts that stay keep their indices. With 5 active and
  // 3 wanted, parts 3 and 4 go to the back of the cache.
  if (count < active.size()) {
    cached.insert(cached.end(), active.begin() + count, active.end());
    active.resize(count);
  }
  while (active.size() < count) {
    if (cached.empty()) cached.push_back(&engine::Instantiate(original, parent));
    active.push_back(cached.front());
    cached.pop_front();
  }
}

}  // namespace

SegmentedControlsV2Items::SegmentedControlsV2Items(base::Ref<SegmentedControlsV2Item> itemTemplate,
                                                   base::Ref<engine::Node> parent, SegmentAnimation animation)
    : _template(std::move(itemTemplate)), _parent(std::move(parent)), _animation(animation) {}

void SegmentedControlsV2Items::Build(const std::vector<SegmentedControlsSetupItemV2>& segments, int current,
                                     const std::function<void(int)>& onClick,
                                     const SegmentedControlsColorSetup& colors) {
  Resize(_active, _cached, segments.size(), *_template, _parent);
  // Cached items stay under the same parent and would otherwise show beside the active ones.
  for (const auto& item : _cached) item->Deactivate();
  LayOut();
  // `Resize` has made `_active` as long as `segments`, so one index serves both.
  for (int index = 0; index < std::ssize(_active); ++index) {
    _active[index]->Init({.IsOn = index == current,
                          .OnClick = [onClick, index] { onClick(index); },
                          .Text = segments[index].Title,
                          .BadgeValue = segments[index].Badge,
                          .SelectionEase = _animation.ease,
                          .SelectionDuration = _animation.duration,
                          .Colors = colors});
  }
}

void SegmentedControlsV2Items::LayOut() {
  for (std::size_t index = 0; index < _active.size(); ++index) {
    // In a parent 300 wide, 3 segments are 100 wide each, at x 0, 100 and 200.
    const float width = _parent->Size().x / _active.size();
    _active[index]->GetNode().SetAnchoredPosition({width * index, 0});
    _active[index]->GetNode().SetSizeDelta({width, 0});
  }
}

void SegmentedControlsV2Items::Select(int index, bool animated) {
  for (int item = 0; item < std::ssize(_active); ++item) _active[item]->SetSelection(item == index, animated);
}

void SegmentedControlsV2Items::SetBadge(int index, const std::optional<std::string>& value, bool animated) {
  // `at` throws on an index out of range; `SegmentedControlsV2` checks it before calling.
  _active.at(index)->SetBadge(value, animated);
}

SegmentedControlsV2Selection::SegmentedControlsV2Selection(base::Ref<engine::Node> selection,
                                                           SegmentAnimation animation)
    : _selection(std::move(selection)), _animation(animation) {}

void SegmentedControlsV2Selection::Build(int count, int current) {
  // Becomes the divisor in `LayOut`, so it must not be 0; `SegmentedControlsV2::Init` turns away
  // an empty setup.
  _count = count;
  _current = current;
  LayOut();
}

void SegmentedControlsV2Selection::LayOut() {
  // Has to be known before `Select`, which multiplies it by the index.
  _width = _selection->Parent()->Size().x / _count;
  _selection->SetSizeDelta({_width, 0});
  Select(_current, false);
}

void SegmentedControlsV2Selection::Select(int index, bool animated) {
  _current = index;
  // An older slide would go on moving the node towards its own target, against the new position.
  _tween.Kill();
  if (!animated) return _selection->SetAnchoredPosition({_width * index, 0});
  _tween = Tweens::MoveX(_selection, _width * index, _animation.duration).Eased(_animation.ease);
}

SegmentedControlsV2Separators::SegmentedControlsV2Separators(base::Ref<engine::Image> separatorTemplate,
                                                             base::Ref<engine::Node> parent, SegmentAnimation animation)
    : _template(std::move(separatorTemplate)), _parent(std::move(parent)), _animation(animation) {}

void SegmentedControlsV2Separators::Build(int itemsCount, int current, engine::Color color) {
  // Done before `Resize`, while the separators about to be cached are still in `_active`. A fade
  // left running would overwrite the alpha set below.
  for (const auto& separator : _active) Tweens::KillAll(separator);
  // `AlphaOf` reads this, so it is set before the loop below.
  _activeColor = color;
  _current = current;
  // Two segments get no line, since the only one would lie beside the selected segment whichever
  // of the two that is. From three on there is one line fewer than segments, so 4 segments have 3.
  Resize(_active, _cached, itemsCount > 2 ? itemsCount - 1 : 0, *_template, _parent);
  for (const auto& separator : _cached) separator->SetEnabled(false);
  for (int index = 0; index < std::ssize(_active); ++index) {
    _active[index]->SetEnabled(true);
    _active[index]->SetColor(color.WithAlpha(AlphaOf(index, current)));
  }
  LayOut();
}

void SegmentedControlsV2Separators::LayOut() {
  // One more than the separators is the number of segments: in a parent 400 wide, 3 separators
  // stand at 100, 200 and 300.
  const float width = _parent->Size().x / (_active.size() + 1);
  for (std::size_t index = 0; index < _active.size(); ++index) {
    _active[index]->GetNode().SetAnchoredPosition({width * (index + 1), 0});
  }
}

void SegmentedControlsV2Separators::Select(int index, bool animated) {
  const int oldIndex = std::exchange(_current, index);
  for (int separator = 0; separator < std::ssize(_active); ++separator) {
    const float alpha = AlphaOf(separator, index);
    // Compares the targets, not the present alpha, so a fade already heading for the right value
    // goes on. Moving from segment 1 to 2 among 5 brings back separator 0, clears separator 2 and
    // leaves 1 and 3 alone.
    if (alpha == AlphaOf(separator, oldIndex)) continue;
    Tweens::KillAll(_active[separator]);
    if (animated) {
      Tweens::Fade(_active[separator], alpha, _animation.duration).Eased(_animation.ease);
    } else {
      _active[separator]->SetAlpha(alpha);
    }
  }
}

float SegmentedControlsV2Separators::AlphaOf(int separator, int selected) const {
  // Separator n lies between segments n and n + 1, so selecting segment 2 clears separators 1 and
  // 2.
  return selected == separator || selected == separator + 1 ? 0 : _activeColor.a;
}

}  // namespace tessaly::ui
