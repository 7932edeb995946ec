/*
 * Computes the row's measures from the settings, the viewport width and the number of banners, and
 * caches each one. The chain runs from the settings to the reference count, banner size, padding
 * and content size, each step reading earlier ones. A new banner count dirties just the last two,
 * while an orientation change dirties all five.
 */
#include "banners/layout/banners_layout_data_provider.h"

#include <algorithm>
#include <cmath>

#include "banners/order/banners_view_order_provider.h"
#include "engine/scene/node.h"

namespace tessaly::banners {

// The member order matters: the settings source, viewport and count must be set before the cached
// values, which compute themselves while they are constructed.
BannersLayoutDataProvider::BannersLayoutDataProvider(base::Ref<DeviceSpecificBannersLayoutSettings> settings,
                                                     std::shared_ptr<IBannersCountProvider> countProvider,
                                                     base::Ref<engine::Node> viewport)
    : _settingsSet(std::move(settings)),
      _countProvider(std::move(countProvider)),
      _viewport(std::move(viewport)),
      _activeBannersCount(_countProvider->ActiveBannersCount()) {
  _countProvider->ActiveBannersCountChanged.Subscribe(this, &BannersLayoutDataProvider::OnBannersCountChanged);
}

void BannersLayoutDataProvider::Dispose() {
  _countProvider->ActiveBannersCountChanged.UnsubscribeAll(this);
}

void BannersLayoutDataProvider::OnOrientationChanged() {
  _activeSettings.SetDirty();
  _referencedBannersCount.SetDirty();
  _bannerSize.SetDirty();
  _padding.SetDirty();
  _contentSize.SetDirty();
}

void BannersLayoutDataProvider::OnBannersCountChanged(int count) {
  _activeBannersCount = count;
  _padding.SetDirty();
  _contentSize.SetDirty();
}

float BannersLayoutDataProvider::WidthInsidePadding() const {
  return _viewport->Size().x - 2 * Settings().HorizontalPadding();
}

int BannersLayoutDataProvider::GetTargetScreenBannersCount() const {
  const BannersLayoutSettings& settings = Settings();
  if (!settings.DynamicReferencedBannersCount) return settings.ReferencedBannersCount;
  const float most = settings.MaxReferencedBannersCount;
  const float pitch = Spacing() + settings.PreferredSize.x;
  // With 400 inside the padding, spacing 8, preferred width 100 and a maximum of 4, this gives
  // (400 - 24) / 108 = 3.48, so 3 banners. A pitch of zero or less cannot be divided by and yields
  // the maximum.
  const float fitting = pitch > 0 ? std::floor((WidthInsidePadding() - Spacing() * (most - 1)) / pitch) : most;
  return static_cast<int>(std::min(most, fitting));
}

engine::Vec2 BannersLayoutDataProvider::GetBannerSize() const {
  const engine::Vec2 preferred = Settings().PreferredSize;
  // A count of 0 gives no width to share out and would divide by zero below.
  if (ReferencedBannersCount() == 0) return preferred;
  // One spacing is taken off whatever the count, so that a neighbour peeks in.
  return {std::min(preferred.x, (WidthInsidePadding() - Spacing()) / ReferencedBannersCount()), preferred.y};
}

float BannersLayoutDataProvider::GetDynamicPadding() const {
  // Three banners of width 100 with spacing 8 take 316, so a viewport of 400 leaves 42 on either
  // side, unless the settings ask for more.
  const float rowWidth = BannerSize().x * _activeBannersCount + Spacing() * std::max(0, _activeBannersCount - 1);
  return std::max(Settings().HorizontalPadding(), (_viewport->Size().x - rowWidth) / 2);
}

float BannersLayoutDataProvider::GetContentSize() const {
  return 2 * DynamicPadding() + (Spacing() + BannerSize().x) * _activeBannersCount - Spacing();
}

}  // namespace tessaly::banners
