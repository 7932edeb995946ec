#include "events/toolkit/localization/event_translations.h"

#include "presentation/localization/localization_controller.h"

namespace tessaly::events {

namespace {

class MainTranslations final : public IEventTranslations {
 public:
  std::optional<std::string> GetTranslation(std::string_view key, std::uint32_t /*eventType*/,
                                            std::uint32_t /*eventId*/, bool withFix,
                                            bool /*useGeneralAsFallback*/) const override {
    const auto texts = presentation::LocalizationControllerBase::Instance();
    if (!texts) return std::nullopt;
    std::string text = texts->GetValueByKey(key);
    if (text.empty()) return std::nullopt;
    return withFix ? texts->ForDisplay(text) : text;
  }

  bool IsArabic() const override { return presentation::IsApplicationArabic(); }

  bool UseHindu() const override {
    const auto texts = presentation::LocalizationControllerBase::Instance();
    return texts && texts->UseHindu();
  }
};

}  // namespace

std::shared_ptr<const IEventTranslations> IEventTranslations::Main() {
  static const auto main = std::make_shared<const MainTranslations>();
  return main;
}

}  // namespace tessaly::events
