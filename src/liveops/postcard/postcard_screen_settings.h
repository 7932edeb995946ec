#pragma once

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/scene/asset.h"
#include "ui/screen/orientation.h"

namespace tessaly::liveops {

/// The postcard's size and the height of its buttons for each kind of device and orientation. A data asset that
/// nothing reads yet: the screen sizes its cards through its dynamic configurator.
class PostcardScreenSettings final : public engine::DataAsset {
 public:
  struct DeviceSetting {
    bool IsTablet = false;
    ui::ZorScreenOrientation Orientation = ui::ZorScreenOrientation::Everything;
    std::int32_t PostcardSize = 314;
    std::int32_t ButtonsPositionPercent = 10;

    void Describe(base::Fields& fields);
  };

  void Describe(base::Fields& fields) override;

  /// The first entry for that kind of device whose orientations hold every one of `orientation`'s.
  std::optional<DeviceSetting> GetSettings(bool isTablet, ui::ZorScreenOrientation orientation) const;
  /// As the data sets them, in order.
  void SetSettings(std::vector<DeviceSetting> settings) { _settings = std::move(settings); }

 private:
  std::vector<DeviceSetting> _settings;
};

}  // namespace tessaly::liveops
