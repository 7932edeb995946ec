#include "prompts/rate_us/texts/rate_us_resources_manager.h"

#include "engine/assets/bundle.h"
#include "net/asset_server/resources_provider.h"
#include "prompts/rate_us/rate_us_analytics.h"
#include "prompts/rate_us/texts/rate_us_localization.h"

namespace tessaly::prompts {
namespace {

/// The texts that the rate-us window shows, each by its key.
constexpr const char* kWindowTexts[] = {"rate_us_title", "rate_us_description", "rate_us_yes", "rate_us_no"};

base::Ref<RateUsLocalizationConfig> ReadPackage(const base::Bytes& bytes) {
  const auto bundle = engine::Bundle::OpenBytes(bytes);
  if (!bundle) return nullptr;
  const auto config = bundle->LoadFirst<RateUsLocalizationConfig>();
  if (!config) bundle->Unload(engine::Taken::Destroy);
  return config;
}

}  // namespace

net::PackageNeeds RateUsPackageNeeds() {
  net::PackageNeeds needs = {{.name = "rate_us"}};
  for (const char* key : kWindowTexts) needs.push_back({.name = key, .kind = net::NeedKind::TextKey});
  return needs;
}

void RateUsResourcesManager::LoadTextLocalization(const std::string& resourceId, Loaded onLoaded,
                                                  base::Action onFailed) {
  const auto read = [=, this](const base::Bytes& bytes) {
    if (const auto config = ReadPackage(bytes)) return onLoaded(*config);
    _resourcesProvider->InvalidateResource(resourceId);
    RateUsAnalytics::SendLocalizationReadFailedEvent(resourceId);
    onFailed();
  };
  const auto giveUp = [=] {
    RateUsAnalytics::SendLocalizationDownloadFailedEvent(resourceId);
    onFailed();
  };
  _resourcesProvider->CheckBeforeKeeping(resourceId, [](const base::Bytes& content) {
    return net::PackageHolds(content, net::PackageForm::Bundle, RateUsPackageNeeds());
  });
  _resourcesProvider->GetResourceAsBytesArray(resourceId, base::Guard(this, read), base::Guard(this, giveUp));
}

}  // namespace tessaly::prompts
