#pragma once

#include <vector>

#include "engine/assets/lazy.h"
#include "engine/scene/asset.h"
#include "liveops/model/live_ops_rewards.h"
#include "ui/slides/pages_strip.h"

namespace tessaly::awards {
class AwardPictureView;
}
namespace tessaly::engine {
class Label;
}
namespace tessaly::presentation {
class LocalizedTextFont;
}

namespace tessaly::liveops {

class LiveOpsController;

/// A page of the reward popup, showing one reward.
class LiveOpsSliderPageRewardBase : public ui::SliderPage {
 public:
  LiveOpsRewardItem_v3 RewardItem;

  using ui::SliderPage::ShowAndGetHeight;
  /// Shows `reward` and answers the page's height.
  float ShowAndGetHeight(const LiveOpsRewardItem_v3& reward);
  void Hide() { OnHide(); }

 protected:
  virtual void OnShow() {}
  virtual void OnHide() {}
};

/// A reward counted in a badge, as "+3" hints. The badge is as wide as its text and its margins, and never narrower
/// than `minWidth`.
///
///     - LiveOpsSliderPageRewardCounted: {description: text, counterGO: badge, counterText: badge/text,
///                                        isCounterWithPlus: true}
class LiveOpsSliderPageRewardCounted final : public LiveOpsSliderPageRewardBase {
 public:
  void Describe(base::Fields& fields) override;

  void ShowCounter(bool show);
  void SetCounterText(const std::string& text);
  /// The badge's width to its text.
  void ConfigureWidth();

 protected:
  void OnShow() override;

 private:
  base::Ref<engine::Node> _counterGO;
  base::Ref<engine::Label> _counterText;
  /// Found on the counter's text when not set.
  base::Ref<presentation::LocalizedTextFont> _localizedTextFont;
  bool _useCounter = true;
  bool _isCounterWithPlus = true;
  float _minWidth = 38;
  float _offsets = 16;
};

/// A medal, its picture from the awards' catalog.
class LiveOpsSliderPageRewardMedal final : public LiveOpsSliderPageRewardBase {
 public:
  void Describe(base::Fields& fields) override;

 protected:
  void OnShow() override;
  void OnHide() override;

 private:
  base::Ref<awards::AwardPictureView> _award;
};

struct LiveOpsRewardPopupItemSetup {
  LiveOpsRewardType RewardType = LiveOpsRewardType::Hint;
  engine::Lazy<LiveOpsSliderPageRewardBase> Template;

  void Describe(base::Fields& fields);
};

/// The reward popup's page of each kind of reward, in the event's resource pack.
///
///     type: LiveOpsRewardPopupPagesScriptable
///     Items: [{RewardType: Hint, Template: reward_hint_page}, {RewardType: Medal, Template: reward_medal_page}]
class LiveOpsRewardPopupPagesScriptable final : public engine::DataAsset {
 public:
  std::vector<LiveOpsRewardPopupItemSetup> Items;

  void Describe(base::Fields& fields) override;

  /// Of the first item of `type`; null without one.
  base::Ref<LiveOpsSliderPageRewardBase> GetTemplate(LiveOpsRewardType type) const;
};

/// The reward popup's pages, one a reward, side by side on the strip, each from the page of its kind of reward.
class LiveOpsRewardsPagesViewer final : public ui::PagesStrip {
 public:
  /// Loads the pages' settings from the current event's pack and makes the pages; answers the tallest page's height.
  float ShowPages(std::vector<LiveOpsRewardItem_v3> rewards, LiveOpsController& controller, float pageWidth);
  /// Hides and destroys the pages and hands the settings back to the event's pack.
  void ClearPages();

 protected:
  base::Ref<engine::Node> PageTemplate(int index) const override;
  float ShowAndGetPageHeight(engine::Node& page, int index) override;
  void ClearPageAction(engine::Node& page) override;

 private:
  base::Ref<LiveOpsRewardPopupPagesScriptable> _settings;
  std::vector<LiveOpsRewardItem_v3> _items;
};

}  // namespace tessaly::liveops
