#pragma once

#include "base/enum_names.h"
#include "base/object.h"

namespace tessaly::core {

/// Flags, of which a device has exactly one: a tall phone, a classic one (16:9 too), a very tall one, or a tablet.
enum class TypeOfMobileDevice { Phone = 1, Phone5 = 2, PhoneX = 4, Tablet = 8, All = 15 };
TESSALY_ENUM_NAMES(TypeOfMobileDevice, Phone, Phone5, PhoneX, Tablet, All)

class IDeviceTypeDetector {
 public:
  virtual ~IDeviceTypeDetector() = default;
  /// `aspect` is the screen's long side over its short one.
  virtual TypeOfMobileDevice GetDeviceType(float aspect) const = 0;
};

/// Takes a squarish or physically large screen for a tablet.
class DeviceTypeDetectorCommon final : public IDeviceTypeDetector {
 public:
  TypeOfMobileDevice GetDeviceType(float aspect) const override;
};

/// Tells a tablet by the name of the model.
class DeviceTypeDetectorIos final : public IDeviceTypeDetector {
 public:
  TypeOfMobileDevice GetDeviceType(float aspect) const override;
};

class IDeviceTypeProvider {
 public:
  virtual ~IDeviceTypeProvider() = default;
  virtual bool IsTablet() const = 0;
};

/// Answers from `ScreenUtils`.
class DeviceTypeProvider final : public base::Object, public IDeviceTypeProvider {
 public:
  bool IsTablet() const override;
};

}  // namespace tessaly::core
