#pragma once

#include "engine/widgets/button.h"

namespace tessaly::ui {

/// What windows bind their click actions to. It sits beside an `engine::Button`.
///
///     _play->Subscribe(this, &MenuWindow::OnPlay);
///     _play->Unsubscribe(this, &MenuWindow::OnPlay);
class ZorButton : public engine::Component {
 public:
  engine::Button& Button();
  void SetButton(const base::Ref<engine::Button>& button) { _button = button; }

  /// `onClick` is a lambda or a method of `owner`, and is dropped when `owner` is gone.
  template <class Owner, class Callback>
  base::EventToken Subscribe(Owner* owner, Callback onClick) {
    return Button().Clicked.Subscribe(owner, std::move(onClick));
  }
  /// Calls the method with `value`. The token removes it again.
  template <class Owner, class Method, class T>
  base::EventToken Subscribe(Owner* owner, Method onClick, T value) {
    return Subscribe(owner, [owner, onClick, value] { (owner->*onClick)(value); });
  }

  template <class Owner, class Method>
  void Unsubscribe(const Owner* owner, Method onClick) {
    Button().Clicked.Unsubscribe(owner, onClick);
  }
  void Unsubscribe(base::EventToken token) { Button().Clicked.Unsubscribe(token); }
  /// Also removes the listeners that other code added to the button.
  void UnsubscribeAll() { Button().Clicked.Clear(); }

 protected:
  void OnCreate() override { FindButton(); }
  /// Empty when the node has none.
  const base::Ref<engine::Button>& FindButton();

 private:
  base::Ref<engine::Button> _button;
};

}  // namespace tessaly::ui
