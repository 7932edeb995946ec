#include "support/storage/storage_test.h"

#include "base/json.h"
#include "base/tasks.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "platform/utils/zor_utils.h"
#include "storage/local_storage/local_storage_config.h"

namespace tessaly::test {

/// The device utilities with a free space that the test decides.
class FakeDisk final : public platform::ZorUtils {
 public:
  using ZorUtils::ZorUtils;

  std::int64_t GetAvailableDiskMemoryBytes() const override { return freeSpace; }

  std::atomic<std::int64_t> freeSpace = 1 << 30;
};

StorageTest::StorageTest() : _disk(platform::WrapperContext::Create<FakeDisk>()) {
  engine::RegisterNativeClass("com.zorvane.analytics.engine.AnalyticsPlugin")
      ->Define("AnalyticsSendEvent", [reports = _reports](std::string event, std::string json) {
        if (event == "game_handled_exception") reports->push_back(base::ParseJson(json));
      });
  Reopen();
}

StorageTest::~StorageTest() {
  base::WaitForAllTasks();
}

base::Path StorageTest::SaveFolder() {
  return engine::Device::PersistentDataPath() / "save";
}

void StorageTest::Reopen(int backupsToKeep) {
  _storage = std::make_shared<storage::LocalStorage>(storage::LocalStorageConfig(backupsToKeep), _disk);
}

void StorageTest::SetFreeSpace(std::int64_t bytes) {
  _disk->freeSpace = bytes;
}

void StorageTest::Settle() {
  base::WaitForAllTasks();
  RunFrames();
}

std::vector<base::Value> StorageTest::Reports() {
  Settle();
  return *_reports;
}

std::vector<std::string> StorageTest::Reasons() {
  std::vector<std::string> reasons;
  for (const base::Value& report : Reports()) reasons.push_back(report.At("reason").AsText());
  return reasons;
}

}  // namespace tessaly::test
