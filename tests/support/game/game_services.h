#pragma once

#include "core/di/context_base.h"

namespace tessaly::storage {
class LocalStorage;
}

namespace tessaly::test {

/// Every service of the word game, from the shipped assets and in the order of the real start-up, with the migration
/// run. They are found through the project context for as long as this lives. The built-in bundle must be mounted, and
/// the native services started.
class GameServices {
 public:
  explicit GameServices(std::shared_ptr<storage::LocalStorage> localStorage);
  ~GameServices();

 private:
  core::ContextBase _context;
};

}  // namespace tessaly::test
