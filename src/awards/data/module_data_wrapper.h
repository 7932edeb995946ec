#pragma once

#include "awards/data/award_models.h"
#include "storage/local_storage/data_wrappers.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::awards {

/// The stored collection, "ModuleData" in the module's folder, kept as every other record is: a ring of copies of
/// local storage, each the collection's container with its check, as the module has always written the file. A copy
/// that does not read gives way to the one before it, and a write that fails for a reason that may pass, as on a full
/// disk, is tried again until it succeeds. Read on the first `Data`, on the calling thread.
class ModuleDataWrapper final : public storage::TypedDataWrapper<AwardsDataModel> {
 public:
  /// What the first `Data` found on the disk.
  enum class Found {
    Nothing,
    /// The newest copy.
    Latest,
    /// An older copy: the newest one did not read.
    Older,
    /// Copies, none of which reads; the module's report says so.
    Unusable,
  };

  /// Takes in the plain file of an older version, which becomes the first copy of the ring.
  static std::shared_ptr<ModuleDataWrapper> Open(const storage::LocalStorage& storage);

  Found WhatWasFound() const { return _found; }

 private:
  std::shared_ptr<AwardsDataModel> Create() override { return std::make_shared<AwardsDataModel>(); }
  bool TryDeserialize(base::ByteView bytes, std::shared_ptr<AwardsDataModel>& data) override;
  base::Bytes Serialize(const AwardsDataModel& data) override;
  void ValidateDataAfterRead(std::shared_ptr<AwardsDataModel>& data) override;
  std::shared_ptr<AwardsDataModel> OnReadFailed(const storage::DeserializationResult& failedResult) override;
  void OnWriteFailed(const storage::WriteResult& failedResult) override;
  std::shared_ptr<AwardsDataModel> ReadOrCreate() override;
  /// The collection in memory outlives its files.
  void ForgetData() override {}

  Found _found = Found::Nothing;
  // Of the first read.
  int _decodesTried = 0;
  bool _isDecoded = false;
};

}  // namespace tessaly::awards
