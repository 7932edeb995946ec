/*
 * Measures a definition, shows it, and decides whether it has to scroll. The owner first asks for
 * the height so that it can size the popup, then sets the texts. After that the scroll view's own
 * events switch the two borders.
 */
#include "game_screen/popups/definition_window_scroll_view.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/widgets/scroll_view.h"
#include "presentation/labels/localized_text_font.h"

namespace tessaly::game_screen {
namespace {

constexpr float kSourceSpacing = 8;

}  // namespace

void DefinitionWindowScrollView::Describe(base::Fields& fields) {
  fields.Required("scrollView", _scrollView);
  fields.Required("titleText", _titleText);
  fields.Required("definitionText", _definitionText);
  fields.Required("definitionFont", _definitionFont);
  fields.Optional("maxHeight", _maxHeight);
  fields.Optional("showBorderTopTo", _showBorderTopTo);
  fields.Optional("showBorderBottomFrom", _showBorderBottomFrom);
  fields.Optional("definitionTopOffset", _definitionTopOffset);
  fields.Optional("definitionBottomOffset", _definitionBottomOffset);
  fields.Required("borderTop", _borderTop);
  fields.Required("borderBottom", _borderBottom);
}

void DefinitionWindowScrollView::OnCreate() {
  _scrollView->ValueChanged.Subscribe(this, &DefinitionWindowScrollView::OnScrollValueChanged);
}

float DefinitionWindowScrollView::CalculateMaxSize(const std::string& definition, bool isOxford, float sourceHeight) {
  // The font has to be in place before the text is measured, or the height could belong to another
  // font.
  _definitionFont->EnsureStarted();
  const float textHeight = _definitionText->PreferredSize(definition, _definitionText->GetNode().Size().x).y;
  // The bottom offset includes the source line, so its room is taken off when there is none. A
  // text of 100 and a source of 14 give 163 with the line and 141 without.
  const float unusedBySource = isOxford ? sourceHeight + kSourceSpacing : 0;
  return std::min(_maxHeight, textHeight + _definitionTopOffset + _definitionBottomOffset - unusedBySource);
}

void DefinitionWindowScrollView::ConfigureDefinition(const std::string& title, const std::string& definition) {
  _titleText->SetText(title);
  _definitionText->SetText(definition);
  ConfigureScrollView();
}

void DefinitionWindowScrollView::ConfigureScrollView() {
  const float height = _definitionText->PreferredHeight() + _definitionTopOffset + _definitionBottomOffset;
  // A height of exactly the maximum still fits and does not scroll.
  const bool scrolls = height > _maxHeight;
  engine::Node& content = *_scrollView->Content();
  content.SetSize(engine::Axis::Vertical, height);

  // A disabled view reports no position, so the borders of a short text stay hidden.
  _scrollView->SetEnabled(scrolls);
  // Stops any movement left over from the text shown before.
  _scrollView->StopMovement();
  if (scrolls) {
    // 1 is the top and 0 the bottom, so a new text starts at its first line, with nothing hidden
    // above it.
    _scrollView->SetNormalizedPosition(engine::Axis::Vertical, 1);
  } else {
    content.SetAnchoredPosition({0, 1});
  }
  _borderTop->SetActive(false);
  _borderBottom->SetActive(scrolls);
}

// With the default limits the middle shows both borders, the very top only the lower one, and the
// very bottom only the upper one.
void DefinitionWindowScrollView::OnScrollValueChanged(engine::Vec2 normalizedPosition) {
  _borderTop->SetActive(normalizedPosition.y < _showBorderTopTo);
  _borderBottom->SetActive(normalizedPosition.y > _showBorderBottomFrom);
}

}  // namespace tessaly::game_screen
