/*
 * Shows progress by setting an image's fill and turning the moving end cap by the same share of a
 * circle. The `SetProgress` overloads go through `SetProgressValue`, which marks the bar as
 * initialized, so a value set before creation survives `Init`. A text set alone does not mark it,
 * and `Init` then replaces that text.
 */
#include "ui/progress/rounded_progress_bar.h"

#include "engine/drawing/image.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"

namespace tessaly::ui {
namespace {

constexpr float kWidthsPerStroke = 11.33333f;

}  // namespace

void RoundedProgressBar::Describe(base::Fields& fields) {
  fields.Required("back", _back);
  fields.Required("progress", _progress);
  fields.Required("static", _static);
  fields.Required("dynamic", _dynamic);
  fields.Required("progressImage", _progressImage);
  fields.Required("value", _value);
  fields.Optional("isFontSizeAdjusting", _isFontSizeAdjusting);
  fields.Optional("fontSizeScale", _fontSizeScale);
}

void RoundedProgressBar::Init() {
  if (!_isInitialized) SetProgress(0);
}

void RoundedProgressBar::SetProgress(float progress) {
  // The cast drops the fraction, so 0.999 reads 99% and the label does not reach 100% early.
  SetProgress(progress, std::to_string(static_cast<int>(progress * 100)) + "%");
}

void RoundedProgressBar::SetProgress(float progress, std::string text) {
  SetProgressValue(progress);
  SetTextValue(std::move(text));
}

void RoundedProgressBar::SetProgressValue(float progress) {
  _isInitialized = true;
  // Negative degrees turn clockwise: 0.25 gives -90, a quarter turn from the top.
  _dynamic->SetRotation(-360 * progress);
  _progressImage->SetFillAmount(progress);
}

void RoundedProgressBar::SetTextValue(std::string text) {
  _value->SetText(std::move(text));
}

void RoundedProgressBar::SetColors(engine::Color track, engine::Color fill) {
  for (const auto& image : _back->GetComponentsInChildren<engine::Image>()) image->SetColor(track);
  _progressImage->SetColor(fill);
  for (const auto& cap : {_static, _dynamic}) {
    for (const auto& image : cap->GetComponentsInChildren<engine::Image>()) image->SetColor(fill);
  }
}

// Nothing in this class calls it, so a change of the layout element's minimum width shows only
// after a call from outside.
void RoundedProgressBar::UpdateSize() {
  engine::LayoutElement& element = *GetNode().GetComponent<engine::LayoutElement>();
  const float width = element.MinWidth();
  element.SetMinHeight(width);
  for (engine::Node* node : {&GetNode(), &*_back, &*_progress}) node->SetSize(engine::Vec2::Uniform(width));
  // The caps scale with the ring: a width of 136 makes them about 12 across.
  for (const auto& cap : {_static, _dynamic}) cap->SetSize(engine::Vec2::Uniform(width / kWidthsPerStroke));
  if (_isFontSizeAdjusting) _value->SetFontSize(width * _fontSizeScale);
}

}  // namespace tessaly::ui
