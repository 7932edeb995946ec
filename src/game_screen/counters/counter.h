#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Image;
class Label;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

/// A side's score, which counts to each new value and swells while it does.
class MainCounter final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<engine::Node>& Rect() const { return _rect; }
  void SetPointsNow(int points);
  void SetPointsAnimated(int points, float delay, float duration);

 private:
  void Show(int points);

  base::Ref<engine::Label> _text;
  base::Ref<engine::Node> _rect;
  engine::Vec2 _scaleVector3{1.2f, 1.2f};

  engine::Tween _scaleSequence;
  engine::Tween _changeNumberTween;
  int _currentPoints = 0;
};

/// The pill beside a score that tells what the word in the deck would add or take. It is hidden at 0.
class ExtraCounter final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  void SetExtraPoints(int count);

 private:
  base::Ref<engine::Label> _text;
};

/// One side's plate: its score, its preview, and a border while it is to move.
class Counter final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<engine::Node>& MainCounterRect() const { return _mainCounter->Rect(); }
  void SetPoints(int points, bool isAnimated, float delay, float duration);
  void SetExtraPoints(int count) { _extraCounter->SetExtraPoints(count); }
  void SetToMove(bool isToMove);

 private:
  base::Ref<engine::Image> _outterBorder;
  engine::Color _enabledColor;
  engine::Color _disabledColor;
  base::Ref<ExtraCounter> _extraCounter;
  base::Ref<MainCounter> _mainCounter;
};

}  // namespace tessaly::game_screen
