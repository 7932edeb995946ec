/*
 * Connects the rate-us fonts to the shared font controllers, and sends their failures to this
 * module's analytics. The constructor chains the objects: the resources provider goes into the
 * reporting class, that class goes with the list of fonts into the fonts provider, and the base
 * controller gets the result beside the localization.
 */
#include "prompts/rate_us/texts/rate_us_fonts.h"

#include "prompts/rate_us/rate_us_analytics.h"

namespace tessaly::prompts {
namespace {

/// Reports in the module's own name.
class RateUsFontsProviderExternal final : public presentation::TextFontsProviderExternal {
 public:
  using TextFontsProviderExternal::TextFontsProviderExternal;

 private:
  // An unreadable file is named by its path, since its group may cover more than this file.
  void ReportUnreadable(const RateUsFontFileMeta& /*group*/, const std::string& path) override {
    RateUsAnalytics::SendFontReadFailedEvent(path);
  }
  // A failed download has no file to name, so the event carries the link of the group.
  void ReportDownloadFailed(const RateUsFontFileMeta& group) override {
    RateUsAnalytics::SendFontDownloadFailedEvent(group.ZgasLink);
  }
};

}  // namespace

RateUsFontsController::RateUsFontsController(std::shared_ptr<presentation::LocalizationControllerBase> localization,
                                             const RateUsFontsSettings& settings,
                                             std::shared_ptr<net::ResourcesProvider> resourcesProvider)
    : GroupFontsController(
          std::move(localization),
          std::make_shared<RateUsFontsProvider>(
              settings.Fonts, std::make_shared<RateUsFontsProviderExternal>(std::move(resourcesProvider)))) {}

}  // namespace tessaly::prompts
