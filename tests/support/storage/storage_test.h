#pragma once

#include <vector>

#include "base/value.h"
#include "storage/local_storage/local_storage.h"
#include "support/platform/platform_test.h"

namespace tessaly::test {

/// A `LocalStorage` in the test's own data folder, over running native services, and a view of the failures that were
/// reported.
class StorageTest : public PlatformTest {
 public:
  StorageTest();
  ~StorageTest() override;

  storage::LocalStorage& Storage() { return *_storage; }
  std::shared_ptr<storage::LocalStorage> SharedStorage() { return _storage; }
  /// Does not exist until something is saved.
  static base::Path SaveFolder();

  /// Replaces the storage with a new one over the same files, as the next run would.
  void Reopen(int backupsToKeep = 2);
  void SetFreeSpace(std::int64_t bytes);

  /// Lets background work finish, and runs what it left for the main thread.
  void Settle();
  /// The parameters of each "game_handled_exception" in `analytics.jsonl`, in order. It settles first.
  std::vector<base::Value> Reports();
  /// Their "reason" alone.
  std::vector<std::string> Reasons();

 private:
  std::shared_ptr<storage::LocalStorage> _storage;
};

}  // namespace tessaly::test
