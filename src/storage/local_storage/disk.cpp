#include "storage/local_storage/disk.h"

#include "base/files.h"
#include "engine/device/device.h"
#include "platform/utils/device_utils.h"

namespace tessaly::storage {

std::int64_t Disk::GetAvailableBytes() const {
  return _zorUtils ? _zorUtils->GetAvailableDiskMemoryBytes() : base::FreeSpace(engine::Device::DataFolder());
}

}  // namespace tessaly::storage
