#pragma once

#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::ui {

/// A component beside the windows manager that tells it of the back key.
class IBackButtonListener {
 public:
  base::Action BackClick;

  virtual ~IBackButtonListener() = default;
};

/// Watches the key itself, once a frame.
class DefaultBackButtonListener final : public engine::Component, public IBackButtonListener {
 private:
  void Update() override;
};

}  // namespace tessaly::ui
