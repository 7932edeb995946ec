#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace tessaly::ui {

class IWindowsManager;
class SafeAreaBorders;

/// Keeps its node halfway between two siblings, one above and one below.
class CenterRectTransform final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

 private:
  void OnCreate() override { Update(); }
  void Update() override;

  base::Ref<engine::Node> _topBorder;
  base::Ref<engine::Node> _bottomBorder;
  float _previousTop = 0;
  float _previousBottom = 0;
  bool _isPlaced = false;
};

/// Puts its node at a percentage of its parent's height, above the bottom border of a safe area if it has one.
class PercentOfParentHeight final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  float Percent() const { return _percent; }
  void SetPercent(float percent) { Change(_percent, percent); }
  float PercentOnLandscape() const { return _percentOnLandscape; }
  void SetPercentOnLandscape(float percent) { Change(_percentOnLandscape, percent); }
  bool ChangeOnLandscape() const { return _changeOnLandscape; }
  void SetChangeOnLandscape(bool changes) { Change(_changeOnLandscape, changes); }

 private:
  template <class T>
  void Change(T& field, T value) {
    if (std::exchange(field, value) != value) Recalculate();
  }

  void Start() override { Recalculate(); }
  void Recalculate();
  float CurrentPercent();

  float _percent = 0;
  float _percentOnLandscape = 0;
  bool _changeOnLandscape = false;
  base::Ref<SafeAreaBorders> _safeArea;
  base::Ref<IWindowsManager> _windowsManager;
};

}  // namespace tessaly::ui
