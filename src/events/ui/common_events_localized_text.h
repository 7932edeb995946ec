#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "base/event.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaly::engine {
class TextGraphic;
}

namespace tessaly::presentation {
class LocalizationControllerBase;
class OutsideText;
}  // namespace tessaly::presentation

namespace tessaly::events {

class IEventTranslations;

/// A label that shows one key in an event's own texts (falling back to the application's) as text from outside
/// (`presentation::ShowOutsideText`): plain, by its own script, cut to its place; and follows the language while
/// active. Lines of a paragraph are always in reading order; with `useFrameDelayToFixLinesOrder` as well, the text is
/// cut again a frame later, to the box that the label then has.
///
///     - CommonEventsLocalizedText: {key: ev_title, needFixLinesOrder: true}
class CommonEventsLocalizedText final : public engine::Component {
 public:
  /// After every text update.
  base::Event<> Changed;

  void Describe(base::Fields& fields) override;

  bool IsPreInitialized() const { return _isPreInitialized; }
  bool IsInitialized() const { return _isInitialized; }
  std::uint32_t EventType() const { return _eventType; }
  std::uint32_t EventId() const { return _eventId; }

  /// Once; later calls change nothing. `translations` are the event's texts (the framework's localization); null
  /// gives the label no text.
  void Initialize(std::uint32_t eventType, std::uint32_t eventId,
                  std::shared_ptr<const IEventTranslations> translations);
  /// Updates only for another key, once initialised.
  void SetNewKey(std::string key);
  void ManualUpdateLocalization();
  void InvokeChanged() { Changed.Raise(); }

 protected:
  void OnCreate() override { PreInitialize(); }
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override { _frameDelayedRoutine.Stop(); }

 private:
  void ListenToLanguage();
  void PreInitialize();
  void UpdateLocalization();
  void ShowAgain(const presentation::OutsideText& text);

  base::Ref<engine::TextGraphic> _textField;
  std::string _key;
  bool _needFixLinesOrder = false;
  bool _useFrameDelayToFixLinesOrder = false;

  std::string _lastLanguage;
  std::shared_ptr<const IEventTranslations> _eventsLocalization;
  engine::RoutineHandle _frameDelayedRoutine;
  bool _isPreInitialized = false;
  bool _isInitialized = false;
  std::uint32_t _eventType = 0;
  std::uint32_t _eventId = 0;
  /// The application's texts whose language change it listens to, while it listens.
  std::shared_ptr<presentation::LocalizationControllerBase> _languageSource;
  std::optional<base::EventToken> _languageToken;
};

}  // namespace tessaly::events
