#pragma once

#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Button;
class Graphic;
class Node;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// A row of dots, one a page, the current one drawn apart; the whole row may be one button that walks forward to the
/// last page and then back to the first. The row is hidden for a single page. Dots that the row lacks are copies of
/// the first inactive one.
///
///     - Paginator: {button: ".", activeDot: current, inactiveDots: [dot], inactiveColor: "#FFFFFF73"}
class Paginator : public engine::Component {
 public:
  /// A press on the row: true asks for the next page, false for the previous one.
  base::Event<bool> PaginatorClicked;

  void Describe(base::Fields& fields) override;

  void Configure(int count);
  /// Moves the current dot to `index` among its siblings. The row's direction turns at either end.
  void Select(int index);
  int Count() const { return _currentCount; }
  bool IsForwardMove() const { return _isForwardMove; }

  /// Unset, the dots keep the colours of their template.
  std::optional<engine::Color> ActiveColor() const { return _activeColor; }
  void SetActiveColor(engine::Color color);
  std::optional<engine::Color> InactiveColor() const { return _inactiveColor; }
  void SetInactiveColor(engine::Color color);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnButtonClicked() { PaginatorClicked.Raise(_isForwardMove); }
  static void Paint(engine::Node& dot, engine::Color color);

  base::Ref<engine::Button> _paginatorButton;
  base::Ref<engine::Node> _activeDot;
  std::vector<base::Ref<engine::Node>> _inactiveDots;
  std::optional<engine::Color> _activeColor;
  std::optional<engine::Color> _inactiveColor;

  int _currentCount = 0;
  bool _isForwardMove = true;
};

}  // namespace tessaly::ui
