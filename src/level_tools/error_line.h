#pragma once

#include "engine/scene/component.h"
#include "level_tools/widgets.h"

namespace tessaly::level_tools {

/// Shows each logged error for a while, since a designer does not watch the terminal.
class ErrorLine final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDestroy() override;
  void Show(const std::string& message);
  engine::Routine ClearLater();

  base::Ref<engine::Label> _label;
  float _seconds = 10;
  base::EventToken _listener;
};

}  // namespace tessaly::level_tools
