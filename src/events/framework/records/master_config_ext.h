#pragma once

#include <string>

#include "events/framework/records/master_config.h"

// What the framework asks of the master-config records: validity, the equality that decides whether a fresh config
// changed anything, package look-up, and the copy that lets a type see changed start conditions without touching the
// config that is held.

namespace tessaly::events {

struct MasterConfigExt {
  /// Only null is invalid.
  static bool IsValid(const MasterConfigPtr& config, std::string& error);
  /// Order of events, packages and awards does not matter, except among entries with one id, or null ones, which meet
  /// their counterparts in the order they come; `Success` and `Errors` are not compared.
  static bool IsEquals(const MasterConfigPtr& config1, const MasterConfigPtr& config2);
};

struct MasterConfigEventExt {
  /// True when the event and its meta exist.
  static bool IsValid(const MasterConfigEventPtr& event, std::string& error);
  static bool IsEquals(const MasterConfigEventPtr& event1, const MasterConfigEventPtr& event2);
  /// New records all the way down, except `SpecificConfigData`, which is shared. Null for null.
  static MasterConfigEventPtr CreateCopy(const MasterConfigEventPtr& event);
};

struct MasterConfigEventMetaExt {
  static bool IsEquals(const std::shared_ptr<MasterConfigEventMeta>& meta1,
                       const std::shared_ptr<MasterConfigEventMeta>& meta2);
};

struct MasterConfigEventPackageExt {
  static bool IsEquals(const MasterConfigEventPackagePtr& package1, const MasterConfigEventPackagePtr& package2);
  /// The first package of that type, or null.
  static MasterConfigEventPackagePtr GetPackage(const std::vector<MasterConfigEventPackagePtr>& packages,
                                                EventPackageType type);
};

struct MasterConfigEventAwardExt {
  static bool IsEquals(const MasterConfigEventAwardPtr& award1, const MasterConfigEventAwardPtr& award2);
};

}  // namespace tessaly::events
