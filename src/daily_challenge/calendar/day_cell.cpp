#include "daily_challenge/calendar/day_cell.h"

#include <algorithm>
#include <cmath>

#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/template.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"

namespace tessaly::daily_challenge {

namespace {

bool IsComplete(float progress) {
  return std::abs(1 - progress) < 1e-6f;
}

}  // namespace

void DailyChallengeNumberSprites::Describe(base::Fields& fields) {
  fields.Required("numbersDefaultSprites", NumbersDefaultSprites);
  fields.Required("numbersBoldSprites", NumbersBoldSprites);
}

void DailyChallengeCalendarDayProgressBar::Describe(base::Fields& fields) {
  fields.Optional("progressBarGraphics", ProgressBarGraphics);
  fields.Required("contentProgressBar", ContentProgressBar);
  fields.Required("imageProgressCircle", ImageProgressCircle);
  fields.Required("imageProgressBar", ImageProgressBar);
  fields.Required("imageProgressBarBack", ImageProgressBarBack);
}

void DailyChallengeCalendarDayStarBehaviour::Describe(base::Fields& fields) {
  fields.Required("numberTemplate", _numberTemplate);
  fields.Required("numbers", _numbers);
  fields.Required("numbersParent", _numbersParent);
  fields.Required("imageCompletedStar", _imageCompletedStar);
  fields.Optional("imageCompletedStarForWinAnimationTemplate", _imageCompletedStarForWinAnimationTemplate);
  fields.Required("imageCompletedBack", _imageCompletedBack);
  fields.Required("button", _button);
  fields.Required("canvasGroup", _canvasGroup);
  fields.Optional("colorCompletedStar", _colorCompletedStar);
  fields.Required("progressBarTemplate", _progressBarTemplate);
  fields.Optional("winAnimationDaySize", _winAnimationDaySize);
}

void DailyChallengeCalendarDayStarBehaviour::OnCreate() {
  _button->Clicked.Subscribe(this, &DailyChallengeCalendarDayStarBehaviour::OnClick);
}

void DailyChallengeCalendarDayStarBehaviour::OnDestroy() {
  if (_button) _button->Clicked.UnsubscribeAll(this);
}

bool DailyChallengeCalendarDayStarBehaviour::IsShownComplete() const {
  return _data && IsComplete(_data->Progress) && !_data->IgnoreProgressForAnimation;
}

void DailyChallengeCalendarDayStarBehaviour::SetData(std::shared_ptr<DailyChallengeCalendarDayData> data,
                                                     base::DateTime today, bool isSelected) {
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  _data = std::move(data);
  _today = today;
  _isLocked = _data->Date > today;
  if (isSelected && _data->OnClick) _data->OnClick(*this, false);
  _isSelected = isSelected;
  UpdateState();
  UpdateProgress();
}

void DailyChallengeCalendarDayStarBehaviour::DisableSelection() {
  _isSelected = false;
  UpdateState();
}

void DailyChallengeCalendarDayStarBehaviour::OnClick() {
  if (!_data || _isLocked || _isSelected || _data->State != DailyChallengeDayState::Day) return;
  if (!_data->IsSubscribe || !_data->IsSubscribe()) return;
  if (_data->OnClick) _data->OnClick(*this, true);
  _isSelected = true;
  UpdateState();
}

DailyChallengeCalendarDayProgressBar& DailyChallengeCalendarDayStarBehaviour::ProgressBar() {
  if (!_progressBarInstance) {
    // Behind the digits, which stay readable over the ring.
    engine::Node& bar = engine::Instantiate(*_progressBarTemplate, &GetNode());
    bar.SetSiblingIndex(_numbersParent->SiblingIndex());
    _progressBarInstance = bar.GetComponent<DailyChallengeCalendarDayProgressBar>();
  }
  return *_progressBarInstance;
}

void DailyChallengeCalendarDayStarBehaviour::UpdateProgress() {
  const float progress = _data->Progress;
  if (!(progress > 0 && progress < 1) || _isLocked) return;
  DailyChallengeCalendarDayProgressBar& bar = ProgressBar();
  if (!bar.ContentProgressBar->IsActive()) return;
  const float fill = std::clamp(progress, 0.f, kMaxProgressFill);
  bar.ImageProgressBar->SetFillAmount(fill);
  bar.ImageProgressCircle->SetRotation(fill * -360);
}

void DailyChallengeCalendarDayStarBehaviour::UpdateState() {
  const bool isDay = _data->State == DailyChallengeDayState::Day;
  _canvasGroup->SetAlpha(isDay ? 1 : 0);
  _canvasGroup->SetInteractable(isDay);
  _canvasGroup->SetBlocksRaycasts(isDay);
  const int day = isDay ? _data->Date.Day() : 1;
  SetDate(day);
  SetDateStyle(day, !_isLocked);
  CalculateDatePosition(day);

  const bool shownComplete = IsShownComplete();
  const bool inProgress = isDay && _data->Progress > 0 && _data->Progress < 1 && !_isLocked;
  if (inProgress) {
    DailyChallengeCalendarDayProgressBar& bar = ProgressBar();
    _imageCompletedBack->SetEnabled(false);
    bar.ContentProgressBar->SetActive(true);
    const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
    bar.ImageProgressBarBack->SetColor(_isSelected ? colors.ColorProgressBarBackSelected
                                                   : colors.ColorProgressBarBackDefault);
    for (const auto& graphic : bar.ProgressBarGraphics)
      graphic->SetColor(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault);
  } else {
    _imageCompletedBack->SetEnabled(isDay && shownComplete && !_isLocked);
    _imageCompletedStar->SetColor(_colorCompletedStar);
    if (_progressBarInstance) _progressBarInstance->ContentProgressBar->SetActive(false);
  }
  _numbersParent->SetActive(!shownComplete || _isLocked);
  _imageCompletedStar->GetNode().SetActive(isDay && shownComplete && !_isLocked);

  if (!_data->ColorConfig) return;
  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  const engine::Color digits = _isSelected ? colors.ColorDaySelected
                               : _isLocked ? colors.ColorDayLocked
                                           : colors.ColorDayUnlocked;
  _num1->SetColor(digits);
  if (_num2) _num2->SetColor(digits);
}

void DailyChallengeCalendarDayStarBehaviour::SetDate(int day) {
  const auto makeDigit = [this](engine::Vec2 pivot) {
    engine::Node& digit = engine::Instantiate(*_numberTemplate, _numbersParent);
    digit.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    digit.SetPivot(pivot);
    digit.SetAnchoredPosition({0, 0});
    return digit.GetComponent<engine::Image>();
  };
  if (!_num1) _num1 = makeDigit({1, 0.5f});
  if (day > 9) {
    if (!_num2) _num2 = makeDigit({0, 0.5f});
    _num1->GetNode().SetPivot({1, 0.5f});
    _num2->GetNode().SetActive(true);
  } else {
    _num1->GetNode().SetPivot({0.5f, 0.5f});
    if (_num2) _num2->GetNode().SetActive(false);
  }
}

void DailyChallengeCalendarDayStarBehaviour::SetDateStyle(int day, bool isBold) {
  const auto& sprites = isBold ? _numbers->NumbersBoldSprites : _numbers->NumbersDefaultSprites;
  if (sprites.size() < 10) return;
  const auto show = [](engine::Image& image, const base::Ref<engine::Sprite>& sprite) {
    image.SetSprite(sprite);
    image.SetNativeSize();
  };
  if (day > 9) {
    show(*_num1, sprites[static_cast<std::size_t>(day / 10)]);
    show(*_num2, sprites[static_cast<std::size_t>(day % 10)]);
  } else {
    show(*_num1, sprites[static_cast<std::size_t>(day)]);
  }
}

void DailyChallengeCalendarDayStarBehaviour::CalculateDatePosition(int day) {
  float shift = 0;
  if (day > 9 && _num1->GetSprite() && _num2->GetSprite()) {
    // Two digits meet at the centre; a wider units digit moves the pair left by the difference.
    const float first = _num1->GetNode().Size().x;
    const float widest = std::max(first, _num2->GetNode().Size().x);
    shift = (first - widest) / 2;
  }
  _numbersParent->SetAnchoredPosition({shift, _numbersParent->AnchoredPosition().y});
}

void DailyChallengeCalendarDayStarBehaviour::ShowWinAnimation(float duration) {
  using namespace engine;
  const float half = duration / 2;
  _winTween = Tweens::SizeDelta(_imageCompletedBack->GetNode(), _winAnimationDaySize, half)
                  .Eased(Ease::InOutCubic)
                  .Looped(2, LoopMode::BackAndForth);
  if (!_imageCompletedStarForWinAnimationTemplate) return;
  Node& copy = Instantiate(*_imageCompletedStarForWinAnimationTemplate, &GetNode());
  copy.SetSiblingIndex(1);
  copy.SetActive(true);
  const auto image = copy.GetComponent<Image>();
  image->SetAlpha(0);
  Tweens::Fade(*image, 1, half).Eased(Ease::InOutCubic).Looped(2, LoopMode::BackAndForth).OnComplete(image, [image] {
    image->GetNode().SetActive(false);
  });
}

}  // namespace tessaly::daily_challenge
