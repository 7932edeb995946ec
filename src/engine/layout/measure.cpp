/*
 * Works out the size a node asks for along one axis. Its enabled layout components bid separately
 * for minimum, preferred and flexible size, so the three results may come from three different
 * components.
 */
#include <algorithm>
#include <limits>

#include "engine/layout/layout_controller.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"

namespace tessaly::engine {
namespace {

/// Elects one size: the highest priority wins, and among equals the largest.
struct Election {
  void Offer(float size, int priority) {
    // A negative size makes no bid. Pairs compare by priority first: (1, 10) beats (0, 50), and
    // (1, 20) then beats (1, 10).
    if (size >= 0) best = std::max(best, std::pair(priority, size));
  }

  std::pair<int, float> best{std::numeric_limits<int>::min(), 0};
};

}  // namespace

LayoutSizes MeasureLayout(const Node& node, Axis axis) {
  Election minimum, preferred, flexible;
  for (const auto& component : node.Components()) {
    auto* element = dynamic_cast<ILayoutElement*>(component.get());
    if (!element || !component->IsAlive() || !component->IsEnabled()) continue;
    const LayoutSizes sizes = element->GetLayoutSizes(axis);
    minimum.Offer(sizes.minimum, element->LayoutPriority());
    preferred.Offer(sizes.preferred, element->LayoutPriority());
    flexible.Offer(sizes.flexible, element->LayoutPriority());
  }
  // A minimum of 40 lifts a preferred size of 30 to 40. Without bids all three are 0.
  return {minimum.best.second, std::max(minimum.best.second, preferred.best.second), flexible.best.second};
}

bool IsIgnoredByLayout(const Node& node) {
  const auto element = node.GetComponent<LayoutElement>();
  return element && element->IsEnabled() && element->IgnoreLayout();
}

}  // namespace tessaly::engine
