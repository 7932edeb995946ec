/*
 * Offers event texts through one interface with two sources behind it: the application's own
 * texts, or the events' localization sub-controller. `Of` picks the sub-controller when there is
 * one and falls back to the application's texts otherwise, so callers need not know which they
 * hold.
 */
#include "events/toolkit/localization/event_translations.h"

#include "events/processing/sub_controllers/sub_controller_localization.h"
#include "presentation/localization/localization_controller.h"

namespace tessaly::events {

namespace {

// Looks up keys in the application's texts alone, so the event's type and id and the general
// fallback have no effect here.
class MainTranslations final : public IEventTranslations {
 public:
  explicit MainTranslations(ApplicationTextsSource texts) : _texts(std::move(texts)) {}

  std::optional<std::string> GetTranslation(std::string_view key, std::uint32_t /*eventType*/,
                                            std::uint32_t /*eventId*/, bool withFix,
                                            bool /*useGeneralAsFallback*/) const override {
    // The source is asked on each call, so texts that appear or are replaced later are picked up
    // without rebuilding this object.
    const auto texts = ApplicationTexts();
    if (!texts) return std::nullopt;
    std::string text = texts->GetValueByKey(key);
    // An empty text counts as a missing key, so the caller gets nullopt and can choose its own
    // fallback.
    if (text.empty()) return std::nullopt;
    return withFix ? texts->ForDisplay(text) : text;
  }

  bool IsArabic() const override {
    const auto texts = ApplicationTexts();
    return texts && texts->IsArabic();
  }

  bool UseHindu() const override {
    const auto texts = ApplicationTexts();
    return texts && texts->UseHindu();
  }

  std::shared_ptr<presentation::LocalizationControllerBase> ApplicationTexts() const override {
    // An unset source gives null, which the methods above turn into nullopt or false.
    return _texts ? _texts() : nullptr;
  }

 private:
  ApplicationTextsSource _texts;
};

class SubControllerTranslations final : public IEventTranslations {
 public:
  // `localization` must not be null, as the methods use it unchecked; `Of` tests it before coming
  // here.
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
    std::shared_ptr<SubControllerLocalization> localization, ApplicationTextsSource mainTexts) {
  // `mainTexts` is used only on this path; with a sub-controller it is dropped.
  if (!localization) return Main(std::move(mainTexts));
  return std::make_shared<const SubControllerTranslations>(std::move(localization));
}

std::shared_ptr<const IEventTranslations> IEventTranslations::Main(ApplicationTextsSource texts) {
  return std::make_shared<const MainTranslations>(std::move(texts));
}

}  // namespace tessaly::events
