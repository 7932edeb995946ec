/*
 * Gives a test a local storage that can be replaced over the same files, and reads back the
 * exceptions that were reported to analytics. The storage works with background tasks, so Reports
 * settles before it reads, and Reasons goes through Reports for the same guarantee.
 */
#include "support/storage/storage_test.h"

#include "base/tasks.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "platform/utils/device_utils.h"
#include "storage/local_storage/local_storage_config.h"

namespace tessaly::test {

StorageTest::StorageTest() {
  // Services start first because Reopen looks up IZorUtils in the project context.
  StartServices();
  Reopen();
}

StorageTest::~StorageTest() {
  // The destructor body runs before the members are destroyed, so background work ends while the
  // storage still exists.
  base::WaitForAllTasks();
}

base::Path StorageTest::SaveFolder() {
  return engine::Device::PersistentDataPath() / "save";
}

void StorageTest::Reopen(int backupsToKeep) {
  // The new storage is constructed before the old pointer is let go, and whoever still holds
  // SharedStorage keeps the old one alive.
  _storage = std::make_shared<storage::LocalStorage>(storage::LocalStorageConfig(backupsToKeep),
                                                     core::ProjectContext::TryGetInstance<platform::IZorUtils>());
}

void StorageTest::SetFreeSpace(std::int64_t bytes) {
  engine::NativeClass("com.zorvane.stability.engine.StabilityPlugin")->Define("GetAvailableDiskMemoryBytes", [bytes] {
    return bytes;
  });
}

void StorageTest::Settle() {
  // Tasks finish first because they may queue work for the main thread; frames run before the wait
  // would miss it.
  base::WaitForAllTasks();
  RunFrames();
}

std::vector<base::Value> StorageTest::Reports() {
  Settle();
  std::vector<base::Value> reports;
  for (const AnalyticsEvent& event : HandledExceptions()) reports.push_back(event.params);
  return reports;
}

std::vector<std::string> StorageTest::Reasons() {
  std::vector<std::string> reasons;
  for (const base::Value& report : Reports()) reasons.push_back(report.At("reason").AsText());
  return reasons;
}

}  // namespace tessaly::test
