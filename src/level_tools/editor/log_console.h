#pragma once

#include "engine/scene/component.h"
#include "level_tools/widgets.h"

namespace tessaly::level_tools {

/// Tells the designer why a level was not exported or loaded. Messages only ever add up.
class LevelGeneratorLogConsole final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Log(std::string_view message);
  /// Sets what follows apart by an empty line.
  void Clear() { Log({}); }

 private:
  base::Ref<engine::Label> _log;
};

}  // namespace tessaly::level_tools
