#pragma once

#include <memory>
#include <vector>

#include "base/event.h"
#include "base/guard.h"
#include "base/ref.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Node;
}

namespace tessaly::ui {
class AbstractWidgetController;
}

namespace tessaly::shell {

struct WidgetAdapterData {
  /// A lower value stands higher on the screen.
  int Priority = 0;
};

/// Where adapters build their widgets.
struct WidgetPositioningData {
  base::Ref<engine::Node> Root;
  base::Ref<engine::Node> ContainerTemplate;
  /// The spacer below a widget.
  base::Ref<engine::Node> EmptySpaceTemplate;
};

/// One feature's panel on the result screen, as that screen drives it.
class IWinScreenWidgetAdapter {
 public:
  base::Event<> WidgetSizeChanged;

  virtual ~IWinScreenWidgetAdapter() = default;

  virtual const WidgetAdapterData& AdapterData() const = 0;
  // These three are empty before `Initialize`.
  virtual base::Ref<ui::AbstractWidgetController> Controller() const = 0;
  virtual base::Ref<engine::Node> EmptySpace() const = 0;
  virtual base::Ref<engine::Node> Container() const = 0;

  /// Makes the widget, unless there is one already.
  virtual base::Ref<ui::AbstractWidgetController> Initialize(const WidgetPositioningData& positioningData) = 0;
  virtual void UnInitialize() = 0;
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;

  virtual void PrepareForShowAnimation() = 0;
  /// `nextWidgetAppearDelay` is how long after this one the next widget may begin.
  virtual engine::Tween GetAppearAnimation(float delay, float& nextWidgetAppearDelay, base::Action onCompleted) = 0;
};

using WidgetAdapters = std::vector<std::shared_ptr<IWinScreenWidgetAdapter>>;

}  // namespace tessaly::shell
