/*
 * Tracks each pack of an event through two flags, downloaded and valid. A download sets the first;
 * once validation is allowed, the pack is opened, and success sets the second and passes the
 * loaded content to the event's callback. A failure is reported to analytics and the pack
 * rejected, which may clear the downloaded flag so that a fresh copy goes through the same path.
 * Without a banner pack of its own, an event takes its banner from the resource pack.
 */
#include "liveops/model/packages_validation.h"

#include <algorithm>
#include <functional>

#include "base/errors.h"
#include "engine/scene/template.h"
#include "liveops/analytics/live_ops_analytics.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "liveops/packs/live_ops_resource_manager.h"
#include "presentation/localization/files/authored_files.h"

namespace tessaly::liveops {

LiveOpsEventPackagesValidationManager::LiveOpsEventPackagesValidationManager(
    const LiveOpsEventConfig& config, LiveOpsResourceManager* resourceManager, std::optional<std::string> bannerType,
    ValidateLevels validateLevels, ValidatedBanner onBanner, ValidatedResources onResources,
    ValidatedLocalization onLocalization, ValidatedLevels onLevels)
    : _config(config),
      _resourceManager(resourceManager),
      _isInternalBanner(!config.banner_pack),
      _bannerType(std::move(bannerType)),
      _validateLevels(std::move(validateLevels)),
      _onBanner(std::move(onBanner)),
      _onResources(std::move(onResources)),
      _onLocalization(std::move(onLocalization)),
      _onLevels(std::move(onLevels)) {
  // With no banner pack there is no download to wait for. Unless both flags were set here, the
  // checks over all packs could not become true.
  if (_isInternalBanner) _downloaded[kBanner] = _valid[kBanner] = true;
}

bool LiveOpsEventPackagesValidationManager::IsPackagesDownloadedAll() const {
  return _downloaded[kBanner] && _downloaded[kResources] && _downloaded[kLocalization] && _downloaded[kLevels];
}

bool LiveOpsEventPackagesValidationManager::IsPackagesValidAll() const {
  return _valid[kBanner] && _valid[kResources] && _valid[kLocalization] && _valid[kLevels];
}

bool LiveOpsEventPackagesValidationManager::HasOwnBannerPack() const {
  // `_isInternalBanner` is fixed at construction, while `_config` is a reference whose content can
  // change, so the optional is tested again before anyone reads its id.
  return !_isInternalBanner && _config.banner_pack.has_value();
}

// Packs that arrived earlier were only marked as downloaded and are checked now; later ones are
// checked as they arrive.
void LiveOpsEventPackagesValidationManager::AllowValidation() {
  _isValidationAllowed = true;
  ValidateDownloaded();
}

void LiveOpsEventPackagesValidationManager::ValidateDownloaded() {
  if (!_isInternalBanner && _downloaded[kBanner]) Validate(kBanner);
  for (const Slot slot : {kResources, kLocalization, kLevels}) {
    if (_downloaded[slot]) Validate(slot);
  }
}

auto LiveOpsEventPackagesValidationManager::SlotOf(LiveOpsResourceType type) -> Slot {
  switch (type) {
    case LiveOpsResourceType::ResourcePack:
      return kResources;
    case LiveOpsResourceType::LevelsPack:
      return kLevels;
    case LiveOpsResourceType::Localization:
      return kLocalization;
    case LiveOpsResourceType::Banner:
      return kBanner;
    default:
      throw base::ArgumentOutOfRangeError("resourceType");
  }
}

void LiveOpsEventPackagesValidationManager::SetPackageGivenUp(LiveOpsResourceType type) {
  // Only records the fact; the downloaded and valid flags keep their values.
  _givenUp[SlotOf(type)] = true;
}

bool LiveOpsEventPackagesValidationManager::IsAnyPackageGivenUp() const {
  return std::ranges::any_of(_givenUp, std::identity());
}

void LiveOpsEventPackagesValidationManager::SetPackageDownloaded(LiveOpsResourceType type) {
  const Slot slot = SlotOf(type);
  // A repeated notice does nothing. After a rejection that cleared the flag, the next arrival
  // passes this line and is checked again.
  if (_downloaded[slot]) return;
  _downloaded[slot] = true;
  if (_isValidationAllowed) Validate(slot);
}

void LiveOpsEventPackagesValidationManager::Validate(Slot slot) {
  // Since the valid flag is set before the callback runs and is not cleared, each callback runs at
  // most once, even if it leads back here.
  if (_valid[slot]) return;
  switch (slot) {
    case kBanner:
      return ValidateBanner();
    case kResources:
      return ValidateResources();
    case kLocalization:
      return ValidateLocalization();
    case kLevels:
      return ValidateLevelsPack();
    // The number of slots, used as array size, not a pack.
    case kSlots:
      return;
  }
}

bool LiveOpsEventPackagesValidationManager::CanShowBanner() const {
  // An internal banner needs the resource pack for its data and view, and the localization pack
  // for its texts. An own banner pack brings all three.
  return _isInternalBanner ? _valid[kResources] && _valid[kLocalization] : _valid[kBanner];
}

std::optional<std::vector<PackId>> LiveOpsEventPackagesValidationManager::GetAllowedToUpdatePacks() const {
  // Null means nothing is left to validate. An empty list is different: some slot is not valid,
  // but the config names no pack to fetch for it.
  if (IsPackagesValidAll()) return std::nullopt;
  std::vector<PackId> packs;
  const auto add = [&](Slot slot, LiveOpsResourceType type) {
    const LiveOpsConfigResource* pack = _config.GetPack(type);
    // A pack on disk that is not yet valid is listed too. With resources downloaded but unchecked,
    // localization absent and the others valid, the result is the resource pack, then
    // localization.
    if (pack && (!_downloaded[slot] || !_valid[slot])) packs.push_back({type, pack->id});
  };
  if (HasOwnBannerPack()) add(kBanner, LiveOpsResourceType::Banner);
  add(kResources, LiveOpsResourceType::ResourcePack);
  add(kLocalization, LiveOpsResourceType::Localization);
  add(kLevels, LiveOpsResourceType::LevelsPack);
  return packs;
}

void LiveOpsEventPackagesValidationManager::ReportError(std::string_view text) const {
  LiveOpsAnalytics::LiveopsValidationError(_config.analytics_id, _config.id, FailReason::content, text);
}

void LiveOpsEventPackagesValidationManager::Reject(Slot slot, LiveOpsResourceType type) {
  // The pack reads as no pack of this event: it is forgotten and fetched again, and checked anew when it arrives.
  // One that is not fetched again, given up or never cached, stays downloaded and not valid.
  if (_resourceManager && _resourceManager->RejectPack(_config, type)) _downloaded[slot] = false;
}

void LiveOpsEventPackagesValidationManager::ValidateBanner() {
  // Without a pack or a manager nothing can be opened, so this ends with no error reported and the
  // flags unchanged.
  if (!HasOwnBannerPack() || !_resourceManager) return;
  const std::int32_t id = _config.banner_pack->id;
  const auto [data, view] = _resourceManager->LoadBannerDataAndView(id, LiveOpsResourceType::Banner);
  const auto texts =
      _resourceManager->LoadResource<presentation::LocalizationTextFiles>(id, LiveOpsResourceType::Banner);
  if (data && view && texts) {
    _valid[kBanner] = true;
    if (_onBanner) _onBanner(data, view, texts);
    return;
  }
  ReportError(_bannerType ? "wrong_banner_type_" + *_bannerType : std::string("wrong_banner"));
  Reject(kBanner, LiveOpsResourceType::Banner);
}

void LiveOpsEventPackagesValidationManager::ValidateResources() {
  if (!_resourceManager || !_config.resource_pack) return;
  const std::int32_t id = _config.resource_pack->id;
  const auto bundle = _resourceManager->LoadResource<LiveOpsBundleData>(id, LiveOpsResourceType::ResourcePack);
  base::Ref<LiveOpsBannerData> banner;
  base::Ref<engine::Template> view;
  // The banner is looked for only when it belongs in this pack and the bundle itself has loaded.
  if (_isInternalBanner && bundle) {
    std::tie(banner, view) = _resourceManager->LoadBannerDataAndView(id, LiveOpsResourceType::ResourcePack);
  }
  if (bundle && (!_isInternalBanner || (banner && view))) {
    _valid[kResources] = true;
    // For an event with its own banner pack, `banner` and `view` are null here.
    if (_onResources) _onResources(bundle, banner, view);
    return;
  }
  ReportError("wrong_resources");
  Reject(kResources, LiveOpsResourceType::ResourcePack);
}

void LiveOpsEventPackagesValidationManager::ValidateLocalization() {
  if (!_resourceManager || !_config.localization) return;
  const auto texts = _resourceManager->LoadResource<presentation::LocalizationTextFiles>(
      _config.localization->id, LiveOpsResourceType::Localization);
  if (!texts) {
    ReportError("wrong_localization");
    // Returning here keeps the valid flag unset and the callback uncalled.
    return Reject(kLocalization, LiveOpsResourceType::Localization);
  }
  _valid[kLocalization] = true;
  if (_onLocalization) _onLocalization(texts);
}

void LiveOpsEventPackagesValidationManager::ValidateLevelsPack() {
  // With no check function the default answer has `ok` false, so the pack is rejected.
  LevelsCheck check = _validateLevels ? _validateLevels() : LevelsCheck{};
  if (check.ok && check.sequence) {
    _valid[kLevels] = true;
    if (_onLevels) _onLevels(*check.sequence);
    return;
  }
  // The check's own error is preferred. The fallback text also covers an `ok` answer that came
  // without a sequence or an error.
  ReportError(check.error.empty() ? "wrong_levels_sequence_null" : check.error);
  Reject(kLevels, LiveOpsResourceType::LevelsPack);
}

}  // namespace tessaly::liveops
