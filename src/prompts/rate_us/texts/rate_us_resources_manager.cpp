#include "prompts/rate_us/texts/rate_us_resources_manager.h"

#include "engine/assets/bundle.h"
#include "net/asset_server/resources_provider.h"
#include "prompts/rate_us/rate_us_analytics.h"
#include "prompts/rate_us/texts/rate_us_localization.h"

namespace tessaly::prompts {
namespace {

/// The package's texts, by their name.
constexpr const char* kTextsAsset = "rate_us";
/// The texts that the rate-us window shows, each by its key.
constexpr const char* kWindowTexts[] = {"rate_us_title", "rate_us_description", "rate_us_yes", "rate_us_no"};

/// The one read of the package: an asset by a name that `RateUsPackageNeeds` states, which its check asked for, or an
/// error logged where the statement lacks it.
template <class T>
base::Ref<T> LoadStated(engine::Bundle& bundle, std::string_view name) {
  static const net::TextKeys stated = [] {
    net::TextKeys names;
    for (const net::PackageNeed& need : RateUsPackageNeeds()) names.insert(need.name);
    return names;
  }();
  net::ExpectStated(stated, name, "of the rate-us texts");
  return bundle.Load<T>(name);
}

base::Ref<RateUsLocalizationConfig> ReadPackage(const base::Bytes& bytes) {
  const auto bundle = engine::Bundle::OpenBytes(bytes);
  if (!bundle) return nullptr;
  const auto config = LoadStated<RateUsLocalizationConfig>(*bundle, kTextsAsset);
  if (!config) bundle->Unload(engine::Taken::Destroy);
  return config;
}

}  // namespace

net::PackageNeeds RateUsPackageNeeds() {
  net::PackageNeeds needs = {{.name = kTextsAsset}};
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
