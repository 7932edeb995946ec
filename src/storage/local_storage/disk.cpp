#include "storage/local_storage/disk.h"

#include "platform/utils/device_utils.h"

namespace tessaly::storage {

std::int64_t Disk::GetAvailableBytes() const {
  return _zorUtils->GetAvailableDiskMemoryBytes();
}

}  // namespace tessaly::storage
