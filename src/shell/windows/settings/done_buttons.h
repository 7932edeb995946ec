#pragma once

#include <vector>

#include "base/guard.h"
#include "engine/widgets/button.h"

namespace tessaly::shell {

/// The buttons that close a window. A template may switch some of them off, and those get no listener.
struct DoneButtons {
  std::vector<base::Ref<engine::Button>> Buttons;

  void Subscribe(const base::Action& onDone) const {
    for (const auto& button : Buttons) {
      if (button->IsActiveAndEnabled()) button->Clicked.Subscribe(onDone);
    }
  }
  void Unsubscribe() const {
    for (const auto& button : Buttons) button->Clicked.Clear();
  }
};

}  // namespace tessaly::shell
