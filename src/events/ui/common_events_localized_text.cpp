#include "events/ui/common_events_localized_text.h"

#include "base/fields.h"
#include "core/extensions/delays.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "events/toolkit/localization/event_translations.h"
#include "presentation/arabic/text_label_ext.h"
#include "presentation/labels/localized_text_component.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::events {

void CommonEventsLocalizedText::Describe(base::Fields& fields) {
  fields.Optional("textField", _textField);
  fields.Key("key", _key, presentation::kTextKeys);
  fields.Optional("needFixLinesOrder", _needFixLinesOrder);
  fields.Optional("useFrameDelayToFixLinesOrder", _useFrameDelayToFixLinesOrder);
}

void CommonEventsLocalizedText::PreInitialize() {
  if (_isPreInitialized) return;
  _isPreInitialized = true;
  if (!_textField) _textField = GetNode().GetComponent<engine::TextGraphic>();
}

void CommonEventsLocalizedText::Initialize(std::uint32_t eventType, std::uint32_t eventId,
                                           std::shared_ptr<const IEventTranslations> translations) {
  if (_isInitialized) return;
  PreInitialize();
  _eventsLocalization = translations ? std::move(translations) : IEventTranslations::Main({});
  _eventType = eventType;
  _eventId = eventId;
  _isInitialized = true;
  if (IsActiveAndEnabled()) ListenToLanguage();
  UpdateLocalization();
}

void CommonEventsLocalizedText::SetNewKey(std::string key) {
  if (key == _key) return;
  _key = std::move(key);
  if (_isInitialized) UpdateLocalization();
}

void CommonEventsLocalizedText::ManualUpdateLocalization() {
  if (_isInitialized) UpdateLocalization();
}

void CommonEventsLocalizedText::OnEnable() {
  ListenToLanguage();
  if (_isInitialized && _languageSource && _languageSource->GetActual() != _lastLanguage) UpdateLocalization();
}

void CommonEventsLocalizedText::ListenToLanguage() {
  // Until it is bound it has no texts, and nothing to show in another language.
  if (_languageToken || !_eventsLocalization) return;
  _languageSource = _eventsLocalization->ApplicationTexts();
  if (!_languageSource) return;
  _languageToken =
      _languageSource->OnLanguageChange.Subscribe(this, &CommonEventsLocalizedText::ManualUpdateLocalization);
}

void CommonEventsLocalizedText::OnDisable() {
  if (_languageSource && _languageToken) _languageSource->OnLanguageChange.Unsubscribe(*_languageToken);
  _languageToken.reset();
  _languageSource.reset();
}

void CommonEventsLocalizedText::UpdateLocalization() {
  if (!_isInitialized || !_textField) return;
  if (const auto texts = _eventsLocalization->ApplicationTexts()) _lastLanguage = texts->GetActual();
  // The event's package brings the texts: they are shown as text, not markup.
  _textField->SetMarkup(false);
  _textField->SetText(_eventsLocalization->GetTranslation(_key, _eventType, _eventId, true, true).value_or(""));
  _frameDelayedRoutine.Stop();
  if (_eventsLocalization->IsArabic() && _needFixLinesOrder) {
    if (_useFrameDelayToFixLinesOrder) {
      // The routine ends with this component, so the label still exists when it runs.
      _frameDelayedRoutine = core::DelayFrames(
          *this, [this] { FixLinesOrder(); }, 1);
    } else {
      FixLinesOrder();
    }
  }
  Changed.Raise();
}

void CommonEventsLocalizedText::FixLinesOrder() {
  if (_textField) presentation::TextLabelExt::FixArabicLines(*_textField, true);
}

}  // namespace tessaly::events
