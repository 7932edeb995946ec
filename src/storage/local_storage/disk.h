#pragma once

#include <cstdint>
#include <memory>

namespace tessaly::platform {
class IZorUtils;
}

namespace tessaly::storage {

/// The device's free space. It is asked on the caller's thread, since the main thread may be waiting for that caller.
/// Without the device's utilities, it is that of the data folder's volume.
class Disk {
 public:
  Disk() = default;
  explicit Disk(std::shared_ptr<platform::IZorUtils> zorUtils) : _zorUtils(std::move(zorUtils)) {}

  std::int64_t GetAvailableBytes() const;

 private:
  std::shared_ptr<platform::IZorUtils> _zorUtils;
};

}  // namespace tessaly::storage
