#include "events/toolkit/localization/event_translations.h"

#include "events/framework/events_controller.h"
#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::events {

namespace {

class MainTranslations final : public IEventTranslations {
 public:
  std::optional<std::string> GetTranslation(std::string_view key, std::uint32_t /*eventType*/,
                                            std::uint32_t /*eventId*/, bool withFix,
                                            bool /*useGeneralAsFallback*/) const override {
    const auto texts = ApplicationTexts();
    if (!texts) return std::nullopt;
    std::string text = texts->GetValueByKey(key);
    if (text.empty()) return std::nullopt;
    return withFix ? texts->ForDisplay(text) : text;
  }

  bool IsArabic() const override { return presentation::IsApplicationArabic(); }

  bool UseHindu() const override {
    const auto texts = ApplicationTexts();
    return texts && texts->UseHindu();
  }

  std::shared_ptr<presentation::LocalizationControllerBase> ApplicationTexts() const override {
    return presentation::LocalizationControllerBase::Instance();
  }
};

class SubControllerTranslations final : public IEventTranslations {
 public:
  explicit SubControllerTranslations(std::shared_ptr<SubControllerLocalization> localization)
      : _localization(std::move(localization)) {}

  std::optional<std::string> GetTranslation(std::string_view key, std::uint32_t eventType, std::uint32_t eventId,
                                            bool withFix, bool useGeneralAsFallback) const override {
    return _localization->GetTranslation(key, eventType, eventId, withFix, useGeneralAsFallback);
  }
  bool IsArabic() const override { return _localization->IsArabic(); }
  bool UseHindu() const override { return _localization->UseHindu(); }
  std::shared_ptr<presentation::LocalizationControllerBase> ApplicationTexts() const override {
    return _localization->Controller();
  }

 private:
  std::shared_ptr<SubControllerLocalization> _localization;
};

}  // namespace

std::shared_ptr<const IEventTranslations> IEventTranslations::Of(
    std::shared_ptr<SubControllerLocalization> localization) {
  if (!localization) return Main();
  return std::make_shared<const SubControllerTranslations>(std::move(localization));
}

std::shared_ptr<const IEventTranslations> IEventTranslations::Framework() {
  const EventsController* root = EventsController::Instance();
  return Of(root ? root->Localization() : nullptr);
}

std::shared_ptr<const IEventTranslations> IEventTranslations::Main() {
  static const auto main = std::make_shared<const MainTranslations>();
  return main;
}

}  // namespace tessaly::events
