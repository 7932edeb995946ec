/*
 * Dresses the win screen's background and drives the soft edges of its scrolling content.
 * `SetupBackground` hands the materials to the images, while `CalculateScrollGradientsAlpha` turns
 * the scroll position into an alpha for each edge. No scroll state is kept, so the calculation has
 * to be repeated whenever the position or the content's size changes.
 */
#include "game_screen/win_screen/win_screen_gradients.h"

#include "base/errors.h"
#include "base/format.h"
#include "engine/canvas/canvas.h"
#include "engine/drawing/image.h"
#include "engine/drawing/material.h"
#include "engine/math/scalar.h"
#include "engine/scene/node.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::game_screen {
namespace {

/// An edge is at full strength with this many units behind it.
constexpr float kAlphaStep = 100;

// 25 gives an alpha of 0.25, and anything from 100 up gives 1. A negative value, as when the
// content is pulled past its end, gives 0.
engine::Color EdgeColor(float hiddenHeight) {
  return engine::Color::White().WithAlpha(engine::Clamp01(hiddenHeight / kAlphaStep));
}

}  // namespace

void WinScreenGradients::Describe(base::Fields& fields) {
  fields.Required("background", _background);
  fields.Required("topGradient", _topGradient);
  fields.Required("topGradientCanvas", _topGradientCanvas);
  fields.Required("bottomGradient", _bottomGradient);
  fields.Required("materialBack", _materialBack);
  fields.Required("materialTopGradient", _materialTopGradient);
  fields.Required("materialBottomGradient", _materialBottomGradient);
}

int WinScreenGradients::TopGradientSortingOrder() const {
  return _topGradientCanvas->SortingOrder();
}

void WinScreenGradients::CalculateScrollGradientsAlpha(engine::ScrollView& scrollView) {
  const float contentHeight = scrollView.Content()->Size().y;
  const bool scrolls = contentHeight >= scrollView.Viewport()->Size().y;
  scrollView.SetScrolls(engine::Axis::Vertical, scrolls);

  // Position 1 is the top and 0 the bottom. With content 800 high at 0.9, the top edge gets 80 and
  // so alpha 0.8, while the bottom gets 720 and is at full strength.
  const float position = scrollView.NormalizedPosition(engine::Axis::Vertical);
  _topGradient->SetColor(EdgeColor(scrolls ? (1 - position) * contentHeight : 0));
  _bottomGradient->SetColor(EdgeColor(scrolls ? position * contentHeight : 0));
}

void WinScreenGradients::SetupBackground(game::GameMode winScreenMode) {
  // Each listed mode returns, so only a value outside the list, such as a number cast to the enum,
  // reaches the throw.
  switch (winScreenMode) {
    case game::GameMode::Default:
    case game::GameMode::DailyChallenge:
    case game::GameMode::LiveOps:
    case game::GameMode::EventsCoreBase:
      SetupBackgroundMaterial(_materialBack, _materialTopGradient, _materialBottomGradient);
      return;
  }
  throw base::ArgumentOutOfRangeError(
      base::Format("winScreenMode: {0} is no game mode", static_cast<int>(winScreenMode)));
}

void WinScreenGradients::SetupBackgroundMaterial(const base::Ref<engine::Material>& backMat,
                                                 const base::Ref<engine::Material>& topGradientMat,
                                                 const base::Ref<engine::Material>& bottomGradientMat) {
  _background->SetMaterial(backMat);
  _topGradient->SetMaterial(topGradientMat);
  _bottomGradient->SetMaterial(bottomGradientMat);
}

}  // namespace tessaly::game_screen
