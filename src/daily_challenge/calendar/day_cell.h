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
class Label;
class Node;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::daily_challenge {

class IDailyChallengeLevelPreviewProvider;
struct DailyChallengeServices;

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
  /// Where among the cell's children the ring goes when it goes behind: under what a plate of the cell's own would
  /// hide.
  virtual int DefaultSelectionIndex() const { return 0; }
  virtual void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, base::DateTime today, bool isSelected) = 0;
  virtual void DisableSelection() = 0;
  /// The pulse of the month's cup sequence.
  virtual void ShowWinAnimation(float duration) = 0;
};

/// What both forms of day cell share: the day's number in digit sprites, its colour, and the states a record gives.
class DailyChallengeCalendarDayAbstractBehaviour : public engine::Component,
                                                   public IDailyChallengeCalendarDayBehaviour {
 public:
  /// The highest fill of a begun day's ring, so that it never looks solved.
  static constexpr float kMaxProgressFill = 0.975f;

  void Describe(base::Fields& fields) override;

  engine::Node& Rect() const override { return GetNode(); }
  const std::shared_ptr<DailyChallengeCalendarDayData>& Data() const override { return _data; }
  bool IsSelected() const override { return _isSelected; }
  void DisableSelection() override;
  /// What the module lends a cell; its page gives it once the cell is made.
  virtual void UseServices(const DailyChallengeServices& /*services*/) {}

  bool IsLocked() const { return _isLocked; }
  /// Solved, and the star has landed.
  bool IsShownComplete() const;

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  virtual void UpdateState() = 0;

  /// Stores the record as the first steps of binding do; the forms go on from there.
  void BindRecord(std::shared_ptr<DailyChallengeCalendarDayData> data, base::DateTime today, bool isSelected);
  bool IsInProgress() const;
  /// Sets, styles, places and colours the digits, and shows the cell for a real day.
  void UpdateDigitsAndVisibility();
  /// Colours a begun day's ring, made on first need; hides it otherwise.
  void UpdateProgressBarColors(bool inProgress);
  void UpdateProgress();

  std::shared_ptr<DailyChallengeCalendarDayData> _data;
  base::Ref<engine::Node> _numbersParent;
  base::Ref<engine::Button> _button;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  base::Ref<DailyChallengeCalendarDayProgressBar> _progressBarInstance;
  bool _isSelected = false;
  bool _isLocked = false;

 private:
  void OnClick();
  void SetDate(int day);
  void SetDateStyle(int day, bool isBold);
  void CalculateDatePosition(int day);
  DailyChallengeCalendarDayProgressBar& ProgressBar();

  base::Ref<engine::Node> _numberTemplate;
  base::Ref<DailyChallengeNumberSprites> _numbers;
  base::Ref<engine::Image> _num1;
  base::Ref<engine::Image> _num2;
  base::Ref<engine::Node> _progressBarTemplate;
};

/// A day of a month page, with its number, its ring while begun and its star once solved.
class DailyChallengeCalendarDayStarBehaviour final : public DailyChallengeCalendarDayAbstractBehaviour {
 public:
  void Describe(base::Fields& fields) override;

  bool UseDefaultSelection() const override { return true; }
  /// Over the solved day's disc, which would hide it, and under the number and the star.
  int DefaultSelectionIndex() const override;
  void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, base::DateTime today, bool isSelected) override;
  void ShowWinAnimation(float duration) override;

 protected:
  void UpdateState() override;

 private:
  base::Ref<engine::Image> _imageCompletedStar;
  base::Ref<engine::Node> _imageCompletedStarForWinAnimationTemplate;
  base::Ref<engine::Image> _imageCompletedBack;
  engine::Color _colorCompletedStar = engine::Color::White();
  engine::Vec2 _winAnimationDaySize{40, 40};
  engine::Tween _winTween;
};

/// A day of a month page that shows the solved level's picture, asked of the host; a star stands in while it loads.
class DailyChallengeCalendarDayImageBehaviour final : public DailyChallengeCalendarDayAbstractBehaviour {
 public:
  void Describe(base::Fields& fields) override;

  /// Behind the content until the picture of a solved day is there; then the ring goes over the picture.
  bool UseDefaultSelection() const override { return !IsShownComplete() || !_isSpriteSeted; }
  void SetData(std::shared_ptr<DailyChallengeCalendarDayData> data, base::DateTime today, bool isSelected) override;
  void ShowWinAnimation(float duration) override;
  /// The pictures of solved days come from the host's level previews, when it has them.
  void UseServices(const DailyChallengeServices& services) override;

  bool IsSpriteSet() const { return _isSpriteSeted; }

 protected:
  void OnDestroy() override;
  void UpdateState() override;

 private:
  void LoadDayPreviewTexture();
  void UnloadDayPreviewTexture();
  void OnPreviewLoaded(base::DateTime date, base::Ref<engine::Sprite> sprite);

  base::Ref<engine::Image> _imageCompleted;
  base::Ref<engine::Node> _starPreviewRect;
  base::Ref<engine::Node> _completedImageRect;
  base::Ref<engine::Image> _imageSelectionBackCenter;
  std::shared_ptr<IDailyChallengeLevelPreviewProvider> _previewProvider;
  engine::Tween _fadeTween;
  engine::Tween _winTween;
  bool _isSpriteSeted = false;
  engine::Vec2 _winAnimationDaySelectSize{38, 38};
};

/// A weekday's name above the rows of a month page.
class DailyChallengeCalendarDayShortBehaviour final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;
  base::Ref<engine::Label> Text() const { return _text; }

 private:
  base::Ref<engine::Label> _text;
};

}  // namespace tessaly::daily_challenge
