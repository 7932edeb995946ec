#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/event.h"

namespace tessaly::awards {

class AwardsBackendController;
class AwardsDataManager;
class AwardsManagerSettings;
struct AwardsMigrationResponseAwardModel;

/// Brings the data of older versions up to date. Its version goes from 0.0 to 1.6.0, and then to 2.0.6.
class AwardsMigrator final : public base::Object {
 public:
  /// The server's answer has been applied; carries whether an award was added to the collection.
  base::Event<bool> OnMigrationCompleted;

  AwardsMigrator(std::shared_ptr<AwardsDataManager> dataManager, std::shared_ptr<AwardsBackendController> backend);

  /// Names legacy cups by their month, and gives a collection its first options. True when the legacy record is to be
  /// saved.
  bool ActualizeFor160(const AwardsManagerSettings& settings);
  /// Asks the server for the catalog ids of the legacy awards, and moves them into the collection. With none to move it
  /// completes at once, without the event. A failed request is made again in the next run.
  void ActualizeFor200();
  bool MigrationCompleted() const { return _migrationCompleted; }

 private:
  void ApplyAnswer(const std::vector<std::string>& sentIds,
                   const std::vector<AwardsMigrationResponseAwardModel>& pairs);
  void SetActualVersion();

  std::shared_ptr<AwardsDataManager> _dataManager;
  std::shared_ptr<AwardsBackendController> _backend;
  bool _migrationCompleted = false;
};

}  // namespace tessaly::awards
