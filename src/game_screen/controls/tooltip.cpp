/*
 * Shows a short message in a bubble at a world point and closes it on a tap or after a delay.
 * `Show` looks up the text and screen name for the type, reports the screen, sizes and places the
 * bubble, then starts the countdown. Both the tap and the countdown end in `OnClose`. `Init` has
 * to run before the first `Show`, which uses the analytics and localization objects without a
 * check.
 */
#include "game_screen/controls/tooltip.h"

#include <algorithm>
#include <cmath>

#include "core/di/project_context.h"
#include "engine/canvas/screen_camera.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "engine/widgets/button.h"
#include "game_screen/analytics/analytics_manager.h"
#include "game_screen/controls/tooltip_config.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "game_screen/texts/tessaly_localization_keys.h"
#include "presentation/arabic/text_label_ext.h"

namespace tessaly::game_screen {
namespace {

namespace Keys = TessalyLocalizationKeys;

struct Message {
  TooltipType type;
  std::string_view textKey;
  const char* screenName;
};

// `Show` searches this table by type, and a type without a row here shows no bubble.
constexpr Message kMessages[] = {
    {TooltipType::SumbitNotWord, Keys::GameScreenTooltipNotInDictionary, "dictionary_tooltip"},
    {TooltipType::SumbitExisting, Keys::GameScreenTooltipWordUsed, "word_used_tooltip"},
    {TooltipType::SumbitZeroLength, Keys::GameScreenTooltipFormWord, "empty_tooltip"},
    {TooltipType::Tile_Full, Keys::GameScreenCharLimit, "character_tooltip"},
};

/// A point within this share of the screen's width from its centre keeps the bubble centred.
constexpr float kCentreZone = 1.0f / 6;
/// Otherwise the bubble's outer edge lies this far beyond the arrow.
constexpr float kArrowInset = 32;

// Gives the bubble's horizontal offset from the arrow. With a width of 300 the shift is 150 - 32 =
// 118. A point at 0.9 of the screen's width is 0.4 off centre, more than 1/6, so the bubble moves
// by -118, towards the middle. At 0.6 it stays at 0.
float BubbleX(const TooltipConfig& config, engine::Vec2 position) {
  const float offCentre = engine::ScreenCamera::WorldToViewport(position).x - 0.5f;
  if (!config.AutoArrowPosition || std::abs(offCentre) <= kCentreZone) return 0;
  const float shift = config.Width / 2 - kArrowInset;
  return offCentre > 0 ? -shift : shift;
}

}  // namespace

void Tooltip::Describe(base::Fields& fields) {
  fields.Required("container", _container);
  fields.Required("text", _text);
  fields.Required("transform", _transform);
  fields.Required("button", _button);
  fields.Optional("textMargin", _textMargin);
  fields.Optional("sumbitTooltipConfig", _sumbitTooltipConfig);
  fields.Optional("tileTooltipConfig", _tileTooltipConfig);
}

void Tooltip::OnCreate() {
  _button->Clicked.Subscribe(this, &Tooltip::OnClose);
  SetShown(false);
}

void Tooltip::Init(std::shared_ptr<AnalyticsManager> analyticsManager) {
  _analyticsManager = std::move(analyticsManager);
  _localizationController = core::ProjectContext::GetInstance<TessalyLocalizationController>();
}

void Tooltip::Show(TooltipType tooltipType, engine::Vec2 position) {
  const auto* message = std::ranges::find(kMessages, tooltipType, &Message::type);
  const auto& config = tooltipType == TooltipType::Tile_Full ? _tileTooltipConfig : _sumbitTooltipConfig;
  // Closing here also removes a bubble left from an earlier call, so an old message is not taken
  // for the new one.
  if (message == std::end(kMessages) || !config) {
    OnClose();
    return;
  }

  _analyticsManager->ScreenAnalytics().SentScreen(message->screenName);
  SetShown(true);
  FillBubble(_localizationController->GetLocalization(message->textKey), config->Width);
  _container->SetAnchoredPosition({BubbleX(*config, position), _container->AnchoredPosition().y});
  _transform->SetWorldPosition(position);

  // Without this, the countdown of an earlier bubble would close the new one too soon.
  _closeTween.Kill();
  _closeTween = engine::Tweens::After(this, kDuration, [this] { OnClose(); }).Unscaled();
}

bool Tooltip::IsShown() const {
  return _transform->IsActive();
}

void Tooltip::OnClose() {
  // After a tap the countdown is still pending, so it is stopped here.
  _closeTween.Kill();
  SetShown(false);
}

void Tooltip::SetShown(bool isShown) {
  // The full-screen catcher goes with the bubble: once nothing of it shows, a tap does what it is aimed at.
  _button->GetNode().SetActive(isShown);
  _transform->SetActive(isShown);
}

void Tooltip::FillBubble(std::string text, float width) {
  // The width comes first: the lines, and with them the height, depend on it.
  _container->SetSize(engine::Axis::Horizontal, width);
  _text->SetText(std::move(text));
  presentation::TextLabelExt::FixArabicLines(*_text, _localizationController->IsArabic());
  // Read only after the final text is in place. The margin counts twice, above and below: a text
  // 40 high with a margin of 12 gives 64.
  _container->SetSize(engine::Axis::Vertical, _text->PreferredHeight() + 2 * _textMargin);
}

}  // namespace tessaly::game_screen
