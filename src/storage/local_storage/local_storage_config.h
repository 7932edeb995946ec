#pragma once

#include "base/fields.h"
#include "engine/scene/asset.h"

namespace tessaly::storage {

struct LocalStorageConstants {
  static constexpr const char* kModuleVersion = "1.0.3";
  static constexpr int kMaxBackupsToKeep = 10;
  static constexpr int kDefaultBackupsToKeep = 2;
};

/// The settings of `LocalStorage`.
class LocalStorageConfig final : public engine::DataAsset {
 public:
  explicit LocalStorageConfig(int backupsToKeep = LocalStorageConstants::kDefaultBackupsToKeep)
      : _backupsToKeep(backupsToKeep) {}

  void Describe(base::Fields& fields) override { fields.Optional("backupsToKeep", _backupsToKeep); }

  /// The copies kept besides the latest. Never raise it once players have saves: a wrapped ring would be misordered.
  int BackupsToKeep() const { return _backupsToKeep; }

 private:
  int _backupsToKeep;
};

}  // namespace tessaly::storage
