/*
 * Shows a row of dots and remembers which way the next press should walk. Configure sets the
 * number of dots and resets the direction; Select then moves the active dot and turns the
 * direction at the ends, so it has to follow Configure.
 */
#include "ui/slides/paginator.h"

#include "engine/drawing/graphic.h"
#include "engine/scene/template.h"
#include "engine/widgets/button.h"

namespace tessaly::ui {

void Paginator::Describe(base::Fields& fields) {
  fields.Optional("button", _paginatorButton);
  fields.Required("activeDot", _activeDot);
  fields.Required("inactiveDots", _inactiveDots);
  fields.Optional("activeColor", _activeColor);
  fields.Optional("inactiveColor", _inactiveColor);
}

void Paginator::OnEnable() {
  if (_paginatorButton) _paginatorButton->Clicked.Subscribe(this, &Paginator::OnButtonClicked);
}

void Paginator::OnDisable() {
  if (_paginatorButton) _paginatorButton->Clicked.Unsubscribe(this, &Paginator::OnButtonClicked);
}

void Paginator::Configure(int count) {
  _currentCount = count;
  _isForwardMove = true;
  const int others = count - 1;
  if (engine::Node* row = _activeDot->Parent()) row->SetActive(others > 0);
  // The signed size matters: for a count of 0, others is -1 and nothing is copied. For four pages
  // and one dot, two copies are made, so a count above 1 needs at least one dot to copy. Surplus
  // dots are hidden below and reused later.
  while (std::ssize(_inactiveDots) < others) {
    const engine::Node& first = *_inactiveDots.at(0);
    engine::Node& copy = engine::Instantiate(first, first.Parent());
    if (_inactiveColor) Paint(copy, *_inactiveColor);
    _inactiveDots.push_back(&copy);
  }
  for (int i = 0; i < std::ssize(_inactiveDots); ++i) _inactiveDots[i]->SetActive(i < others);
}

void Paginator::Select(int index) {
  // With three pages, presses walk 0, 1, 2, 1, 0: a middle page leaves the direction alone.
  if (index + 1 == _currentCount) {
    _isForwardMove = false;
  } else if (index == 0) {
    _isForwardMove = true;
  }
  _activeDot->SetSiblingIndex(index);
}

void Paginator::SetActiveColor(engine::Color color) {
  _activeColor = color;
  if (_activeDot) Paint(*_activeDot, color);
}

void Paginator::SetInactiveColor(engine::Color color) {
  _inactiveColor = color;
  for (const auto& dot : _inactiveDots) {
    if (dot) Paint(*dot, color);
  }
}

void Paginator::Paint(engine::Node& dot, engine::Color color) {
  if (const auto graphic = dot.GetComponentInChildren<engine::Graphic>()) graphic->SetColor(color);
}

}  // namespace tessaly::ui
