#pragma once

#include "engine/scene/component.h"

namespace tessaly::engine {
class Label;
}

namespace tessaly::game_screen {

/// A count on the corner of a button, hidden while there is nothing to count.
class NavigationButtonBadge final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void SetCount(int count);

 private:
  base::Ref<engine::Label> _text;
};

}  // namespace tessaly::game_screen
