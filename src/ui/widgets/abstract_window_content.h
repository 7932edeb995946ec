#pragma once

#include <any>

#include "engine/scene/component.h"

namespace tessaly::ui {

/// A part of a window's content, which the host window spawns and takes through its own life cycle.
class AbstractWindowContent : public engine::Component {
 public:
  virtual void OnInit(const std::any& data) = 0;
  virtual void OnSubscribe() = 0;
  virtual void OnUnsubscribe() = 0;
  virtual void ShowLogic() = 0;
  virtual void HideLogic() = 0;
  virtual void OnUnload() = 0;
  virtual void OnOrientationChanged() = 0;
};

}  // namespace tessaly::ui
