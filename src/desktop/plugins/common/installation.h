#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "base/value.h"

namespace tessaly::desktop {

/// What a phone would remember of the application between runs: `installation.json` in the data folder,
///
///     {"zuid":ID,"appId":ID,"installationId":ID,"installDate":UNIX_MILLISECONDS,"session":N}
///
/// A member that is missing or unusable is made anew. Reached as `System<Installation>()`, on any thread; making it
/// begins the next session.
class Installation {
 public:
  Installation();

  std::string Zuid() const { return Member("zuid").AsText(); }
  /// An id that could not travel in an HTTP header, or an empty one, is ignored.
  void SetZuid(const std::string& zuid);
  std::string AppId() const { return Member("appId").AsText(); }
  std::string InstallationId() const { return Member("installationId").AsText(); }
  std::int64_t InstallDate() const { return Member("installDate").AsInteger(); }
  /// 1 in the first run.
  int Session() const { return static_cast<int>(Member("session").AsInteger()); }

 private:
  base::Value Member(const char* key) const;
  void Save() const;

  mutable std::mutex _mutex;
  base::Value _record;
};

}  // namespace tessaly::desktop
