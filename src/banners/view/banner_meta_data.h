#pragma once

#include <cstdint>
#include <optional>

namespace tessaly::banners {

/// What decides a banner's place in the row, and how it comes and goes.
class IBannerMetaData {
 public:
  virtual ~IBannerMetaData() = default;

  /// A lower value stands further left.
  virtual int OrderPriority() const = 0;
  /// Whether the feature keeps `WasShownBefore` up to date.
  virtual bool SupportsWasShownBefore() const = 0;

  /// Written by the feature before it asks for a show: false for the banner's first show.
  bool WasShownBefore = false;
  /// Among equal priorities, the earlier start stands further left.
  std::optional<std::uint32_t> StartDate;
  /// The slot, 0 being the leftmost. Written by the carousel, and kept after the banner has left the row.
  std::optional<int> Index;
};

class SimpleBannerMetaData final : public IBannerMetaData {
 public:
  SimpleBannerMetaData(int orderPriority, bool supportsWasShownBefore)
      : _orderPriority(orderPriority), _supportsWasShownBefore(supportsWasShownBefore) {}

  int OrderPriority() const override { return _orderPriority; }
  bool SupportsWasShownBefore() const override { return _supportsWasShownBefore; }

 private:
  int _orderPriority;
  bool _supportsWasShownBefore;
};

}  // namespace tessaly::banners
