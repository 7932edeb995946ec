/*
 * Ties a label to the localization and fonts controllers on behalf of its subclasses. `Start`
 * finds the label, takes the controllers, applies font and language once and then subscribes; from
 * there on events drive the virtual hooks. Without a label nothing is set up, and without one of
 * the controllers the steps that need it are skipped.
 */
#include "presentation/labels/localized_text_component.h"

#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "presentation/fonts/text_fonts_controller_base.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::presentation {

void LocalizedTextComponent::Describe(base::Fields& fields) {
  fields.Optional("fontStyle", _fontStyle);
  fields.Optional("needUpdateFontStyleSettings", NeedUpdateFontStyleSettings);
  fields.Optional("needInversePosition", NeedInversePosition);
}

void LocalizedTextComponent::SetFontStyle(ProjectFontStyle style) {
  // Setting the same style again does nothing. Before the start the style is just stored, since
  // `ApplyFont` has no label yet, and `Init` applies it.
  if (std::exchange(_fontStyle, style) != style) UpdateFonts();
}

void LocalizedTextComponent::Start() {
  _textField = FindTextField();
  if (!_textField) return;
  // Must come before `Init`, whose language step may mirror the label, so that the unmirrored
  // layout is the one remembered.
  _layout.Remember(GetNode(), _textField);
  Init();
  Subscribe();
}

void LocalizedTextComponent::Init() {
  CreateLocalizationController();
  CreateFontsController();
  // The font goes on before the text, because a subclass that fixes wrapped lines depends on where
  // this font breaks them.
  UpdateFonts();
  OnLanguageChange();
}

void LocalizedTextComponent::Subscribe() {
  if (_localizationController) {
    // A pointer to a virtual method calls the override, so subclasses need no subscription of
    // their own.
    _localizationController->OnLanguageChange.Subscribe(this, &LocalizedTextComponent::OnLanguageChange);
    _localizationController->TextComponentsUpdate.Subscribe(this, &LocalizedTextComponent::OnTextComponentsUpdate);
  }
  if (_fontsController) _fontsController->FontsUpdated.Subscribe(this, &LocalizedTextComponent::UpdateFonts);
}

void LocalizedTextComponent::Unsubscribe() {
  if (_localizationController) {
    // The held pointers are the controllers that were subscribed to, even if `Instance` has
    // changed since.
    _localizationController->OnLanguageChange.UnsubscribeAll(this);
    _localizationController->TextComponentsUpdate.UnsubscribeAll(this);
  }
  if (_fontsController) _fontsController->FontsUpdated.UnsubscribeAll(this);
}

base::Ref<engine::TextGraphic> LocalizedTextComponent::FindTextField() const {
  return GetNode().GetComponent<engine::TextGraphic>();
}

void LocalizedTextComponent::CreateLocalizationController() {
  _localizationController = LocalizationControllerBase::Instance();
}

void LocalizedTextComponent::CreateFontsController() {
  _fontsController = TextFontsControllerBase::Instance();
}

void LocalizedTextComponent::UpdateFonts() {
  if (ApplyFont()) InvokeChanged();
}

bool LocalizedTextComponent::ApplyFont() {
  // Looked up afresh each time and not stored, as the pointer is good only until the next
  // `FontsUpdated`.
  ITextFont* font = _fontsController && _textField ? _fontsController->GetFont(_fontStyle) : nullptr;
  if (font) font->ApplyTo(*_textField, NeedUpdateFontStyleSettings);
  return font != nullptr;
}

bool LocalizedTextComponent::IsArabic() const {
  return _localizationController && _localizationController->IsArabic();
}

void LocalizedTextComponent::MirrorForLanguage() {
  _layout.SetMirrored(IsArabic(), MirroredLayout::RectExtent(NeedInversePosition));
}

}  // namespace tessaly::presentation
