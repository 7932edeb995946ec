#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "base/fields.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/button.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"
#include "ui/slides/pages_strip.h"
#include "ui/slides/paginator.h"

namespace tessaly::events {

/// The dots of the framework's paged popups, which are also one button walking forward and back: the kit's.
using CommonPaginator = ui::Paginator;

/// The strip that makes pages from templates side by side and measures the tallest: the kit's.
using CommonSliderBase = ui::PagesStrip;

/// What a caller may hand one page besides its template: nothing, an award id, or a counter's text.
using SpecificPageObject = std::variant<std::monostate, std::uint32_t, std::string>;

/// The base of the pages of the framework's paged popups: a kit page that knows its event and whether it is gone.
class CommonSliderPageBase : public ui::SliderPage {
 public:
  std::uint32_t EventId() const { return _eventId; }
  bool IsDestroyed() const { return _isDestroyed; }

  virtual void SetEventId(std::uint32_t eventId) { _eventId = eventId; }
  using ui::SliderPage::ShowAndGetHeight;
  /// The page's own data; by default ignored.
  virtual float ShowAndGetHeight(const SpecificPageObject& /*specificData*/) { return ShowAndGetHeight(); }

 protected:
  void OnDestroy() override { _isDestroyed = true; }

 private:
  std::uint32_t _eventId = 0;
  bool _isDestroyed = false;
};

/// A button whose label follows a state: each state has its text, and a state without one keeps the label.
///
///     button.Setup({{CommonRewardButtonStates::Next, next}, {CommonRewardButtonStates::Done, done}});
///     button.Set(CommonRewardButtonStates::Done);
template <class T>
class CommonMultiTranslateButtonBase : public engine::Component {
 public:
  void Describe(base::Fields& fields) override {
    fields.Required("button", _button);
    fields.Required("text", _text);
  }

  engine::Button& Button() const { return *_button; }
  T State() const { return _state; }
  const std::map<T, presentation::OutsideText>& Translates() const { return _translates; }

  void Setup(std::map<T, presentation::OutsideText> translates) { _translates = std::move(translates); }
  void Set(T state) {
    if (state == _state) return;
    _state = state;
    if (const auto found = _translates.find(state); found != _translates.end()) {
      // The event's package gives the texts.
      presentation::ShowOutsideText(*_text, found->second, presentation::LocalizationControllerBase::Instance().get());
    }
  }

 private:
  base::Ref<engine::Button> _button;
  base::Ref<engine::TextGraphic> _text;
  T _state{};
  std::map<T, presentation::OutsideText> _translates;
};

}  // namespace tessaly::events
