#pragma once

#include <memory>
#include <vector>

#include "base/date_time.h"
#include "base/ref.h"
#include "daily_challenge/data/calendar_records.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/asset.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Button;
class CanvasGroup;
class Graphic;
class Image;
class Node;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::daily_challenge {

/// The day number's digits, drawn: regular for days to come, bold for days that are open.
class DailyChallengeNumberSprites final : public engine::DataAsset {
 public:
  void Describe(base::Fields& fields) override;

  std::vector<base::Ref<engine::Sprite>> NumbersDefaultSprites;
  std::vector<base::Ref<engine::Sprite>> NumbersBoldSprites;
};

/// The ring of a day that is begun and not solved.
class DailyChallengeCalendarDayProgressBar final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  std::vector<base::Ref<engine::Graphic>> ProgressBarGraphics;
  base::Ref<engine::Node> ContentProgressBar;
  base::Ref<engine::Node> ImageProgressCircle;
  base::Ref<engine::Image> ImageProgressBar;
  base::Ref<engine::Image> ImageProgressBarBack;
};

/// What the page and the window see of a day cell.
class IDailyChallengeCalendarDayBehaviour {
 public:
  virtual ~IDailyChallengeCalendarDayBehaviour() = default;
  virtual engine::Node& Rect() const = 0;
  virtual const std::shared_ptr<DailyChallengeCalendarDayData>& Data() const = 0;
  virtual bool IsSelected() const = 0;
  /// Whether the page's ring goes behind the cell's content rather than over it.
  virtual bool UseDefaultSelection() const = 0;
  virtual void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, base::DateTime today, bool isSelected) = 0;
  virtual void DisableSelection() = 0;
  /// The pulse of the month's cup sequence.
  virtual void ShowWinAnimation(float duration) = 0;
};

/// A day of a month page, with its number, its ring while begun and its star once solved.
class DailyChallengeCalendarDayStarBehaviour final : public engine::Component,
                                                     public IDailyChallengeCalendarDayBehaviour {
 public:
  /// The highest fill of a begun day's ring, so that it never looks solved.
  static constexpr float kMaxProgressFill = 0.975f;

  void Describe(base::Fields& fields) override;

  engine::Node& Rect() const override { return GetNode(); }
  const std::shared_ptr<DailyChallengeCalendarDayData>& Data() const override { return _data; }
  bool IsSelected() const override { return _isSelected; }
  bool UseDefaultSelection() const override { return true; }
  void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, base::DateTime today, bool isSelected) override;
  void DisableSelection() override;
  void ShowWinAnimation(float duration) override;

  bool IsLocked() const { return _isLocked; }
  /// Solved, and the star has landed.
  bool IsShownComplete() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  void OnClick();
  void UpdateState();
  void UpdateProgress();
  void SetDate(int day);
  void SetDateStyle(int day, bool isBold);
  void CalculateDatePosition(int day);
  DailyChallengeCalendarDayProgressBar& ProgressBar();

  base::Ref<engine::Node> _numberTemplate;
  base::Ref<DailyChallengeNumberSprites> _numbers;
  base::Ref<engine::Node> _numbersParent;
  base::Ref<engine::Image> _num1;
  base::Ref<engine::Image> _num2;
  base::Ref<engine::Image> _imageCompletedStar;
  base::Ref<engine::Node> _imageCompletedStarForWinAnimationTemplate;
  base::Ref<engine::Image> _imageCompletedBack;
  base::Ref<engine::Button> _button;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  engine::Color _colorCompletedStar = engine::Color::White();
  base::Ref<engine::Node> _progressBarTemplate;
  engine::Vec2 _winAnimationDaySize{40, 40};

  std::shared_ptr<DailyChallengeCalendarDayData> _data;
  base::DateTime _today;
  bool _isSelected = false;
  bool _isLocked = false;
  base::Ref<DailyChallengeCalendarDayProgressBar> _progressBarInstance;
  engine::Tween _winTween;
};

}  // namespace tessaly::daily_challenge
