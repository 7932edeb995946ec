#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"
#include "liveops/model/live_ops_config.h"
#include "liveops/model/live_ops_sequence.h"

namespace tessaly::engine {
class Template;
}
namespace tessaly::presentation {
class LocalizationTextFiles;
}

namespace tessaly::liveops {

class LiveOpsBannerData;
class LiveOpsBundleData;
class LiveOpsResourceManager;

/// What the event's own check of its level pack answers.
struct LevelsCheck {
  bool ok = false;
  std::optional<LiveOpsSequence> sequence;
  std::string error;
};

/// Records which packs of an event are on disk and, once the event may validate, opens each and hands what it needs
/// to the event. A valid flag only goes from false to true. A pack that fails its check is reported, forgotten by the
/// cache and no longer downloaded, so that it is fetched again and checked when it arrives.
class LiveOpsEventPackagesValidationManager {
 public:
  using ValidateLevels = std::function<LevelsCheck()>;
  using ValidatedBanner = std::function<void(base::Ref<LiveOpsBannerData>, base::Ref<engine::Template>,
                                             base::Ref<presentation::LocalizationTextFiles>)>;
  using ValidatedResources =
      std::function<void(base::Ref<LiveOpsBundleData>, base::Ref<LiveOpsBannerData>, base::Ref<engine::Template>)>;
  using ValidatedLocalization = std::function<void(base::Ref<presentation::LocalizationTextFiles>)>;
  using ValidatedLevels = std::function<void(const LiveOpsSequence&)>;

  /// `config` and `resourceManager` must outlive it.
  LiveOpsEventPackagesValidationManager(const LiveOpsEventConfig& config, LiveOpsResourceManager* resourceManager,
                                        std::optional<std::string> bannerType, ValidateLevels validateLevels,
                                        ValidatedBanner onBanner, ValidatedResources onResources,
                                        ValidatedLocalization onLocalization, ValidatedLevels onLevels);

  void AllowValidation();
  void ValidateDownloaded();
  /// Throws `ArgumentOutOfRangeError` named "resourceType" for an unknown type.
  void SetPackageDownloaded(LiveOpsResourceType type);
  /// The pack came but failed its check too often in this session, so that the event does without it until the next.
  /// Throws as `SetPackageDownloaded`.
  void SetPackageGivenUp(LiveOpsResourceType type);
  /// Whether a pack was given up in this session: a tap then tells that something is wrong rather than waiting.
  bool IsAnyPackageGivenUp() const;
  bool CanShowBanner() const;
  /// Null when every pack is valid; otherwise the packs not yet downloaded or valid, banner, resources, localization,
  /// levels.
  std::optional<std::vector<PackId>> GetAllowedToUpdatePacks() const;

  bool IsPackageDownloadedBanner() const { return _downloaded[kBanner]; }
  bool IsPackageDownloadedResources() const { return _downloaded[kResources]; }
  bool IsPackageDownloadedLocalization() const { return _downloaded[kLocalization]; }
  bool IsPackageDownloadedLevels() const { return _downloaded[kLevels]; }
  bool IsPackagesDownloadedAll() const;
  bool IsPackageValidBanner() const { return _valid[kBanner]; }
  bool IsPackageValidResources() const { return _valid[kResources]; }
  bool IsPackageValidLocalization() const { return _valid[kLocalization]; }
  bool IsPackageValidLevels() const { return _valid[kLevels]; }
  bool IsPackagesValidAll() const;

 private:
  enum Slot { kBanner, kResources, kLocalization, kLevels, kSlots };

  /// Whether the config still names the banner pack this object was built for. A merge may drop it; the banner then
  /// keeps the state it had and is neither checked nor offered for update, until a new event object reads the config.
  bool HasOwnBannerPack() const;
  void Validate(Slot slot);
  void ValidateBanner();
  void ValidateResources();
  void ValidateLocalization();
  void ValidateLevelsPack();
  void ReportError(std::string_view text) const;
  void Reject(Slot slot, LiveOpsResourceType type);
  static Slot SlotOf(LiveOpsResourceType type);

  const LiveOpsEventConfig& _config;
  LiveOpsResourceManager* _resourceManager;
  bool _isInternalBanner;
  std::optional<std::string> _bannerType;
  ValidateLevels _validateLevels;
  ValidatedBanner _onBanner;
  ValidatedResources _onResources;
  ValidatedLocalization _onLocalization;
  ValidatedLevels _onLevels;
  bool _isValidationAllowed = false;
  bool _downloaded[kSlots] = {};
  bool _givenUp[kSlots] = {};
  bool _valid[kSlots] = {};
};

}  // namespace tessaly::liveops
