#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Canvas;
class CanvasGroup;
class Label;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

/// What the toast and the tooltip share: a card with a wrapped text, which rises into place above the backdrop.
class TutorialBubble : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void SetSortingOrder(int sortingOrder);

 protected:
  /// Takes a text as it was written, shapes it when the language is Arabic, and lays the card out around it at once.
  void ShowText(const std::string& text);
  /// Fades in while `node` rises to the anchored height `restY`.
  engine::Tween Rise(engine::Node& node, float restY);
  /// Where a rise begins.
  static float SunkenY(float restY);

  base::Ref<engine::Label> _text;
  base::Ref<engine::Node> _body;
  base::Ref<engine::CanvasGroup> _group;
  engine::Tween _showSequence;

 private:
  base::Ref<engine::Canvas> _sortingLayer;
};

}  // namespace tessaly::game_screen
