/*
 * Draws one day of the month calendar and reports clicks on it. SetData in the star and picture
 * variants binds a day record, then derives digits, progress ring, colours and completed look from
 * that record, the lock flag and the selection flag. UpdateState recomputes the look from those
 * fields, so a change to the flags or to the record shows only once it runs again. Digit images
 * and the ring are built at first need and reused when the cell moves on to another day. The cell
 * tells its owner about selection through callbacks carried by the record.
 */
#include "daily_challenge/calendar/day_cell.h"

#include <algorithm>
#include <cmath>

#include "daily_challenge/daily_challenge_host.h"
#include "daily_challenge/daily_challenge_services.h"
#include "engine/canvas/canvas_group.h"
#include "engine/drawing/image.h"
#include "engine/drawing/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"

namespace tessaly::daily_challenge {

namespace {

bool IsComplete(float progress) {
  return std::abs(1 - progress) < 1e-6f;
}

}  // namespace

// Both lists are indexed by digit value, so the picture of 0 must come first and the picture of 9
// tenth.
void DailyChallengeNumberSprites::Describe(base::Fields& fields) {
  fields.Required("numbersDefaultSprites", NumbersDefaultSprites);
  fields.Required("numbersBoldSprites", NumbersBoldSprites);
}

void DailyChallengeCalendarDayProgressBar::Describe(base::Fields& fields) {
  // These graphics take the ring's selected or default colour. The circle and the bar are
  // otherwise only turned and filled, so they follow the selection colour only if they are listed
  // here too.
  fields.Optional("progressBarGraphics", ProgressBarGraphics);
  fields.Required("contentProgressBar", ContentProgressBar);
  fields.Required("imageProgressCircle", ImageProgressCircle);
  fields.Required("imageProgressBar", ImageProgressBar);
  fields.Required("imageProgressBarBack", ImageProgressBarBack);
}

void DailyChallengeCalendarDayAbstractBehaviour::Describe(base::Fields& fields) {
  fields.Required("numberTemplate", _numberTemplate);
  fields.Required("numbers", _numbers);
  fields.Required("numbersParent", _numbersParent);
  fields.Required("button", _button);
  fields.Required("canvasGroup", _canvasGroup);
  fields.Required("progressBarTemplate", _progressBarTemplate);
}

void DailyChallengeCalendarDayAbstractBehaviour::OnCreate() {
  _button->Clicked.Subscribe(this, &DailyChallengeCalendarDayAbstractBehaviour::OnClick);
}

// The subscription holds this cell's address, so it has to end with the cell.
void DailyChallengeCalendarDayAbstractBehaviour::OnDestroy() {
  if (_button) _button->Clicked.UnsubscribeAll(this);
}

// IgnoreProgressForAnimation keeps a solved day looking unsolved, with its digits still up, until
// the flag is cleared and UpdateState runs. A cell with no record is not complete.
bool DailyChallengeCalendarDayAbstractBehaviour::IsShownComplete() const {
  return _data && IsComplete(_data->Progress) && !_data->IgnoreProgressForAnimation;
}

// Needs a bound record. Both ends are excluded: progress 0 and progress 1 show no ring, and
// neither does a locked day.
bool DailyChallengeCalendarDayAbstractBehaviour::IsInProgress() const {
  return _data->State == DailyChallengeDayState::Day && _data->Progress > 0 && _data->Progress < 1 && !_isLocked;
}

void DailyChallengeCalendarDayAbstractBehaviour::BindRecord(std::shared_ptr<DailyChallengeCalendarDayData> data,
                                                            base::DateTime today, bool isSelected) {
  _data = std::move(data);
  // The comparison is strict: with today on the 10th, the 10th is open and the 11th is locked.
  _isLocked = _data->Date > today;
  // Passes false because the selection comes from binding, where OnClick passes true for a real
  // press. The flag is written after the callback, so a DisableSelection that reaches this same
  // cell during the callback does not undo the new selection.
  if (isSelected && _data->OnClick) _data->OnClick(*this, false);
  _isSelected = isSelected;
}

void DailyChallengeCalendarDayAbstractBehaviour::DisableSelection() {
  _isSelected = false;
  UpdateState();
}

void DailyChallengeCalendarDayAbstractBehaviour::OnClick() {
  if (!_data || _isLocked || _isSelected || _data->State != DailyChallengeDayState::Day) return;
  // A record without this callback makes the cell deaf to clicks, just as one that answers false
  // does.
  if (!_data->IsSubscribe || !_data->IsSubscribe()) return;
  if (_data->OnClick) _data->OnClick(*this, true);
  _isSelected = true;
  UpdateState();
}

// Calling this builds the ring if there is none, so code that only wants to hide it checks
// _progressBarInstance instead.
DailyChallengeCalendarDayProgressBar& DailyChallengeCalendarDayAbstractBehaviour::ProgressBar() {
  if (!_progressBarInstance) {
    // Behind the digits, which stay readable over the ring.
    engine::Node& bar = engine::Instantiate(*_progressBarTemplate, &GetNode());
    bar.SetSiblingIndex(_numbersParent->SiblingIndex());
    _progressBarInstance = bar.GetComponent<DailyChallengeCalendarDayProgressBar>();
  }
  return *_progressBarInstance;
}

void DailyChallengeCalendarDayAbstractBehaviour::UpdateProgress() {
  const float progress = _data->Progress;
  if (!(progress > 0 && progress < 1) || _isLocked) return;
  DailyChallengeCalendarDayProgressBar& bar = ProgressBar();
  // The ring must already be switched on by UpdateProgressBarColors; a hidden one keeps its old
  // fill.
  if (!bar.ContentProgressBar->IsActive()) return;
  const float fill = std::clamp(progress, 0.f, kMaxProgressFill);
  bar.ImageProgressBar->SetFillAmount(fill);
  // The circle turns by the same capped fraction as the bar fills, so the two stay together: a
  // fill of 0.25 turns it to -90 degrees.
  bar.ImageProgressCircle->SetRotation(fill * -360);
}

void DailyChallengeCalendarDayAbstractBehaviour::UpdateProgressBarColors(bool inProgress) {
  if (!inProgress) {
    // A reused cell may still carry the ring of its former day, so it is switched off here.
    if (_progressBarInstance) _progressBarInstance->ContentProgressBar->SetActive(false);
    return;
  }
  DailyChallengeCalendarDayProgressBar& bar = ProgressBar();
  bar.ContentProgressBar->SetActive(true);
  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  bar.ImageProgressBarBack->SetColor(_isSelected ? colors.ColorProgressBarBackSelected
                                                 : colors.ColorProgressBarBackDefault);
  for (const auto& graphic : bar.ProgressBarGraphics)
    graphic->SetColor(_isSelected ? colors.ColorProgressBarSelected : colors.ColorProgressBarDefault);
}

void DailyChallengeCalendarDayAbstractBehaviour::UpdateDigitsAndVisibility() {
  const bool isDay = _data->State == DailyChallengeDayState::Day;
  // A cell that is not a day is made transparent and deaf to input, while its node stays active.
  _canvasGroup->SetAlpha(isDay ? 1 : 0);
  _canvasGroup->SetInteractable(isDay);
  _canvasGroup->SetBlocksRaycasts(isDay);
  const int day = isDay ? _data->Date.Day() : 1;
  SetDate(day);
  SetDateStyle(day, !_isLocked);
  CalculateDatePosition(day);
  _numbersParent->SetActive(!IsShownComplete() || _isLocked);
  if (!_data->ColorConfig) return;
  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  // Selection wins over the lock, so a locked day that was selected by binding takes the selected
  // colour.
  const engine::Color digits = _isSelected ? colors.ColorDaySelected
                               : _isLocked ? colors.ColorDayLocked
                                           : colors.ColorDayUnlocked;
  _num1->SetColor(digits);
  if (_num2) _num2->SetColor(digits);
}

// For 17 the tens digit has its right edge at the centre and the units digit its left edge there.
// For 7 the single digit is centred on its own pivot, and a units digit left from an earlier day
// is hidden, not destroyed.
void DailyChallengeCalendarDayAbstractBehaviour::SetDate(int day) {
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

// Day 27 takes sprites 2 and 7. Native size is set with every sprite because digits differ in
// width. A list with fewer than ten sprites leaves the images as they were.
void DailyChallengeCalendarDayAbstractBehaviour::SetDateStyle(int day, bool isBold) {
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

void DailyChallengeCalendarDayAbstractBehaviour::CalculateDatePosition(int day) {
  float shift = 0;
  if (day > 9 && _num1->GetSprite() && _num2->GetSprite()) {
    // Two digits meet at the centre; a wider units digit moves the pair left by the difference.
    const float first = _num1->GetNode().Size().x;
    const float widest = std::max(first, _num2->GetNode().Size().x);
    // With a tens digit 20 wide and a units digit 26 wide the shift is -3, so the pair spans -23
    // to 23 around the centre. A units digit that is no wider gives 0.
    shift = (first - widest) / 2;
  }
  _numbersParent->SetAnchoredPosition({shift, _numbersParent->AnchoredPosition().y});
}

void DailyChallengeCalendarDayStarBehaviour::Describe(base::Fields& fields) {
  DailyChallengeCalendarDayAbstractBehaviour::Describe(fields);
  fields.Required("imageCompletedStar", _imageCompletedStar);
  fields.Optional("imageCompletedStarForWinAnimationTemplate", _imageCompletedStarForWinAnimationTemplate);
  fields.Required("imageCompletedBack", _imageCompletedBack);
  fields.Optional("colorCompletedStar", _colorCompletedStar);
  fields.Optional("winAnimationDaySize", _winAnimationDaySize);
}

void DailyChallengeCalendarDayStarBehaviour::SetData(std::shared_ptr<DailyChallengeCalendarDayData> data,
                                                     base::DateTime today, bool isSelected) {
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  BindRecord(std::move(data), today, isSelected);
  // UpdateState comes first because it switches the ring on, and UpdateProgress skips a ring that
  // is off.
  UpdateState();
  UpdateProgress();
}

void DailyChallengeCalendarDayStarBehaviour::UpdateState() {
  UpdateDigitsAndVisibility();
  const bool isDay = _data->State == DailyChallengeDayState::Day;
  const bool shownComplete = isDay && IsShownComplete() && !_isLocked;
  const bool inProgress = IsInProgress();
  UpdateProgressBarColors(inProgress);
  _imageCompletedBack->SetEnabled(!inProgress && shownComplete);
  _imageCompletedStar->SetColor(_colorCompletedStar);
  _imageCompletedStar->GetNode().SetActive(shownComplete);
}

// The place just after the completed background among the cell's children, read from the live
// order because building the ring can move siblings.
int DailyChallengeCalendarDayStarBehaviour::DefaultSelectionIndex() const {
  return _imageCompletedBack->GetNode().SiblingIndex() + 1;
}

void DailyChallengeCalendarDayStarBehaviour::ShowWinAnimation(float duration) {
  using namespace engine;
  // Two loops there and back take half the time each: a duration of 0.6 grows the background for
  // 0.3 and shrinks it for 0.3, ending at the size it began with.
  const float half = duration / 2;
  _winTween = Tweens::SizeDelta(_imageCompletedBack->GetNode(), _winAnimationDaySize, half)
                  .Eased(Ease::InOutCubic)
                  .Looped(2, LoopMode::BackAndForth);
  if (!_imageCompletedStarForWinAnimationTemplate) return;
  Node& copy = Instantiate(*_imageCompletedStarForWinAnimationTemplate, &GetNode());
  copy.SetSiblingIndex(1);
  copy.SetActive(true);
  const auto image = copy.GetComponent<Image>();
  // The loop returns to the alpha it started from, so starting at 0 makes the copy fade in, fade
  // out and end invisible before it is switched off.
  image->SetAlpha(0);
  Tweens::Fade(*image, 1, half).Eased(Ease::InOutCubic).Looped(2, LoopMode::BackAndForth).OnComplete(image, [image] {
    image->GetNode().SetActive(false);
  });
}

void DailyChallengeCalendarDayImageBehaviour::Describe(base::Fields& fields) {
  DailyChallengeCalendarDayAbstractBehaviour::Describe(fields);
  fields.Required("imageCompleted", _imageCompleted);
  fields.Required("starPreviewRect", _starPreviewRect);
  fields.Required("completedImageRect", _completedImageRect);
  fields.Required("imageSelectionBackCenter", _imageSelectionBackCenter);
  fields.Optional("winAnimationDaySelectSize", _winAnimationDaySelectSize);
}

// Has to come before SetData for a solved day to get its picture; without a provider the
// placeholder star stays.
void DailyChallengeCalendarDayImageBehaviour::UseServices(const DailyChallengeServices& services) {
  _previewProvider = services.levelPreviews;
}

void DailyChallengeCalendarDayImageBehaviour::OnDestroy() {
  DailyChallengeCalendarDayAbstractBehaviour::OnDestroy();
  // The recolouring works on an image of this cell, so it must not outlive the cell.
  _fadeTween.Kill(false);
}

void DailyChallengeCalendarDayImageBehaviour::SetData(std::shared_ptr<DailyChallengeCalendarDayData> data,
                                                      base::DateTime today, bool isSelected) {
  _canvasGroup->SetAlpha(0);
  _canvasGroup->SetInteractable(false);
  // Must run before BindRecord, because unloading names the picture by the date of the old record.
  // Binding the same date again keeps the picture and saves a second request.
  if (_data && data && _data->Date != data->Date) UnloadDayPreviewTexture();
  BindRecord(std::move(data), today, isSelected);
  UpdateProgress();
  LoadDayPreviewTexture();
  UpdateState();
}

void DailyChallengeCalendarDayImageBehaviour::UpdateState() {
  UpdateDigitsAndVisibility();
  const bool shownComplete = IsShownComplete();
  // The centre gives way only to a solved day whose picture has arrived; until then it stays
  // visible behind the placeholder star.
  _imageSelectionBackCenter->GetNode().SetActive(!shownComplete || !_isSpriteSeted);
  _imageCompleted->GetNode().SetActive(shownComplete && !_isLocked && _isSpriteSeted);
  UpdateProgressBarColors(IsInProgress());
  if (!_data->ColorConfig) return;
  const DailyChallengeCalendarDayColorConfig& colors = *_data->ColorConfig;
  // Stops a recolouring still under way, so that two tweens do not pull the same image towards
  // different colours when selection changes quickly.
  _fadeTween.Kill(false);
  _fadeTween = engine::Tweens::Recolor(
      *_imageSelectionBackCenter, _isSelected ? colors.ColorProgressBarDefault : colors.ColorCalendarBackground, 0.2f);
}

void DailyChallengeCalendarDayImageBehaviour::LoadDayPreviewTexture() {
  if (!IsShownComplete() || _isSpriteSeted) {
    _starPreviewRect->SetActive(false);
    return;
  }
  _imageCompleted->GetNode().SetActive(false);
  // The star goes up before the request, so a callback that runs at once still finds it up and can
  // take it down.
  _starPreviewRect->SetActive(true);
  if (!_previewProvider) return;
  const base::DateTime date = _data->Date;
  _previewProvider->GetCalendarDayLevelPreview(
      date, base::Guard(this, [this, date](base::Ref<engine::Sprite> sprite) { OnPreviewLoaded(date, sprite); }));
}

void DailyChallengeCalendarDayImageBehaviour::OnPreviewLoaded(base::DateTime date, base::Ref<engine::Sprite> sprite) {
  // A picture that comes after the cell moved on to another day is not this day's.
  if (!sprite || !_data || _data->Date != date) return;
  _imageCompleted->SetSprite(sprite);
  _starPreviewRect->SetActive(false);
  _imageCompleted->GetNode().SetActive(true);
  // Set before UpdateState, which reads it to choose between the centre and the picture.
  _isSpriteSeted = true;
  UpdateState();
  // The selected cell has just changed its look, so the owner is told again to bring its selection
  // up to date.
  if (_isSelected && _data->OnUpdateSelection) _data->OnUpdateSelection(*this, false);
}

void DailyChallengeCalendarDayImageBehaviour::UnloadDayPreviewTexture() {
  if (!_isSpriteSeted) return;
  if (_previewProvider) _previewProvider->UnloadSprite(_data->Date, _imageCompleted);
  // Cleared so that LoadDayPreviewTexture asks for the next day's picture instead of taking the
  // old one as loaded.
  _isSpriteSeted = false;
}

void DailyChallengeCalendarDayImageBehaviour::ShowWinAnimation(float duration) {
  using namespace engine;
  _winTween = Tweens::SizeDelta(*_completedImageRect, _winAnimationDaySelectSize, duration / 2)
                  .Eased(Ease::InOutCubic)
                  .Looped(2, LoopMode::BackAndForth);
}

void DailyChallengeCalendarDayShortBehaviour::Describe(base::Fields& fields) {
  fields.Required("text", _text);
}

}  // namespace tessaly::daily_challenge
