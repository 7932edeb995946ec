#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "base/fields.h"
#include "engine/scene/asset.h"

namespace tessaly::engine {
class Sprite;
}

namespace tessaly::prompts {

class RewardedAdButtonBase;
class RewardedCancelButton;
class RewardedPopupContentBase;
class RewardedSpecialButtonBase;

/// One reward that can be asked for, and the look of its offer.
struct RewardedItem {
  static constexpr int kNeverFree = -1;

  std::string Key;
  /// The name that the ads service knows.
  std::string Placement;
  /// The failed tries after which the reward is granted without an advertisement.
  int FreeAfter = 0;
  /// For a request that gives no count.
  int CountRewards = 0;

  /// Offers the advertisement first, in place of showing it at once.
  bool ShowPopup = false;
  bool IsBottomPopup = false;
  bool CloseByBackgroundClick = false;

  bool IsCustomContent = false;
  base::Ref<RewardedPopupContentBase> CustomContent;
  bool IsGraphicPopup = false;
  bool ShowGraphicBackground = true;
  bool WithCounter = false;
  bool WithDescription = false;
  base::Ref<engine::Sprite> Sprite;
  std::string DescriptionLocalizationKey;
  bool IsTitleEnabled = true;
  std::string TitleKey;

  /// An optional second way to accept.
  base::Ref<RewardedSpecialButtonBase> SpecialButton;
  int SpecialCountReward = 0;
  int SpecialPrice = 0;
  bool IsCustomAdButton = false;
  base::Ref<RewardedAdButtonBase> CustomOkAdButton;
  std::string ButtonOkKey;
  bool IsCustomCancelButton = false;
  base::Ref<RewardedCancelButton> CustomCancelButton;
  std::string ButtonCancelKey;

  void Describe(base::Fields& fields);
};

/// The rewards of the game.
class RewardedManagerSettings final : public engine::DataAsset {
 public:
  static constexpr int kDefaultWaitSeconds = 7;

  explicit RewardedManagerSettings(std::vector<RewardedItem> items = {}) : _rewardedItems(std::move(items)) {}

  void Describe(base::Fields& fields) override;

  /// How long the ad button waits for an advertisement.
  int WaitSeconds() const { return _waitSeconds; }
  /// The first row with this key; null without one.
  const RewardedItem* GetItemByKey(std::string_view key) const;

 private:
  int _waitSeconds = kDefaultWaitSeconds;
  std::vector<RewardedItem> _rewardedItems;
};

}  // namespace tessaly::prompts
