#pragma once

#include <memory>

#include "banners/layout/banners_layout_settings.h"
#include "banners/layout/dirtable_value.h"

namespace tessaly::banners {

class IBannersCountProvider;

/// The measures of the row. They follow the number of banners, but a new viewport width only after
/// `OnOrientationChanged`.
class IBannersLayoutDataProvider {
 public:
  virtual ~IBannersLayoutDataProvider() = default;

  virtual const BannersLayoutSettings& Settings() const = 0;
  /// How many banners one viewport width is sized for.
  virtual int ReferencedBannersCount() const = 0;
  virtual engine::Vec2 BannerSize() const = 0;
  /// The space at either end, which grows to centre a short row.
  virtual float DynamicPadding() const = 0;
  /// The width that the content must have.
  virtual float ContentSize() const = 0;
  float Spacing() const { return Settings().Spacing; }

  virtual void OnOrientationChanged() = 0;
  /// Stops following the number of banners.
  virtual void Dispose() = 0;
};

class BannersLayoutDataProvider final : public base::Object, public IBannersLayoutDataProvider {
 public:
  BannersLayoutDataProvider(base::Ref<DeviceSpecificBannersLayoutSettings> settings,
                            std::shared_ptr<IBannersCountProvider> countProvider, base::Ref<engine::Node> viewport);

  const BannersLayoutSettings& Settings() const override { return _activeSettings.Value(); }
  int ReferencedBannersCount() const override { return _referencedBannersCount.Value(); }
  engine::Vec2 BannerSize() const override { return _bannerSize.Value(); }
  float DynamicPadding() const override { return _padding.Value(); }
  float ContentSize() const override { return _contentSize.Value(); }

  void OnOrientationChanged() override;
  void Dispose() override;

 private:
  void OnBannersCountChanged(int count);
  BannersLayoutSettings GetActiveSettings() const { return _settingsSet->Value(); }
  int GetTargetScreenBannersCount() const;
  engine::Vec2 GetBannerSize() const;
  float GetDynamicPadding() const;
  float GetContentSize() const;
  float WidthInsidePadding() const;

  base::Ref<DeviceSpecificBannersLayoutSettings> _settingsSet;
  std::shared_ptr<IBannersCountProvider> _countProvider;
  base::Ref<engine::Node> _viewport;
  int _activeBannersCount;
  // Each reads those above it.
  DirtableValue<BannersLayoutSettings> _activeSettings{[this] { return GetActiveSettings(); }};
  DirtableValue<int> _referencedBannersCount{[this] { return GetTargetScreenBannersCount(); }};
  DirtableValue<engine::Vec2> _bannerSize{[this] { return GetBannerSize(); }};
  DirtableValue<float> _padding{[this] { return GetDynamicPadding(); }};
  DirtableValue<float> _contentSize{[this] { return GetContentSize(); }};
};

}  // namespace tessaly::banners
