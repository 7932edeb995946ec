#pragma once

#include "base/event.h"
#include "engine/input/pointer_handlers.h"
#include "engine/scene/component.h"

namespace tessaly::ui {
class EmptyGraphic;
}

namespace tessaly::game_screen {

/// Swallows every touch on its rectangle while blocked.
class UiBlocker final : public engine::Component, public engine::IPointerUpHandler {
 public:
  /// A press that it swallowed has ended, at this screen point; the blocker may have let go meanwhile.
  base::Event<engine::Vec2> Released;

  void Describe(base::Fields& fields) override;

  void SetBlocked(bool isBlocked);
  void OnPointerUp(const engine::PointerEvent& event) override { Released.Raise(event.position); }

 private:
  base::Ref<ui::EmptyGraphic> _emptyGraphic;
};

/// The blockers through which the match's locks reach the pointer.
class GameUiBlocker final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void SetUiBlocked(bool isBlocked) { _fullscreenUiBlocker->SetBlocked(isBlocked); }
  /// The navigation bar, the definition line and the game's buttons; tiles can still be tapped.
  void SetButtonsBlocked(bool isBlocked);

  UiBlocker& FullscreenBlocker() const { return *_fullscreenUiBlocker; }
  UiBlocker& NavigationBlocker() const { return *_navigationUiBlocker; }
  UiBlocker& ButtonsBlocker() const { return *_buttonsUiBlocker; }

 private:
  base::Ref<UiBlocker> _fullscreenUiBlocker;
  base::Ref<UiBlocker> _navigationUiBlocker;
  base::Ref<UiBlocker> _buttonsUiBlocker;
  /// The deck lies between the definition line and the buttons, so one rectangle cannot cover both.
  base::Ref<UiBlocker> _definitionUiBlocker;
};

}  // namespace tessaly::game_screen
