#include "events/ui/common_events_localized_text.h"

#include "base/fields.h"
#include "core/extensions/delays.h"
#include "engine/scene/node.h"
#include "engine/text/text_graphic.h"
#include "events/toolkit/localization/event_translations.h"
#include "presentation/labels/localized_text_component.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"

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
  const auto texts = _eventsLocalization->ApplicationTexts();
  if (texts) _lastLanguage = texts->GetActual();
  // The event's package brings the texts: they take the road of all text from outside, which reads each by its own
  // script in any language and cuts it to its place.
  const presentation::OutsideText text(
      _eventsLocalization->GetTranslation(_key, _eventType, _eventId, /*withFix=*/false, true).value_or(""));
  presentation::ShowOutsideText(*_textField, text, texts.get());
  _frameDelayedRoutine.Stop();
  if (_needFixLinesOrder && _useFrameDelayToFixLinesOrder) {
    // The label's box may be laid out only by the next frame; the text is cut to it again then. The routine ends with
    // this component, so the label still exists when it runs.
    _frameDelayedRoutine = core::DelayFrames(
        *this, [this, text] { ShowAgain(text); }, 1);
  }
  Changed.Raise();
}

void CommonEventsLocalizedText::ShowAgain(const presentation::OutsideText& text) {
  if (!_textField) return;
  const auto texts = _eventsLocalization->ApplicationTexts();
  presentation::ShowOutsideText(*_textField, text, texts.get());
}

}  // namespace tessaly::events
