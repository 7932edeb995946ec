/*
 * Lists the level ladders for tests to run over, each with a name, the catalog method that loads
 * it and the id for that method. The choice of method also tells which rules the ladder needs.
 */
#pragma once

#include <string>

#include "engine/assets/resources.h"
#include "game/levels/levels_catalog.h"

namespace tessaly::test {

/// One of the ladders in assets/levels.
struct ShippedBalance {
  using Catalog = game::LevelsCatalog;

  const char* name;
  std::optional<Catalog::Balance> (Catalog::*load)(int) const;
  int id;

  // The loader doubles as the mark of the rules: "new_1" uses `Load120Levels` and gets an empty
  // install version, while "old_1" and "old_ab_1" use other loaders and get "1.1.9".
  bool HasNewRules() const { return load == &Catalog::Load120Levels; }
  /// For `GameTest::Launch`.
  std::string InstallVersion() const { return HasNewRules() ? "" : "1.1.9"; }
  // `value()` throws when the catalog has no ladder for the id, so a wrong row in the table shows
  // at once.
  Catalog::Balance Levels() const {
    return (engine::Resources::Require<Catalog>("game/levels_catalog").*load)(id).value();
  }
};

inline constexpr ShippedBalance kShippedBalances[] = {{"new_1", &game::LevelsCatalog::Load120Levels, 1},
                                                      {"new_2", &game::LevelsCatalog::Load120Levels, 2},
                                                      {"new_3", &game::LevelsCatalog::Load120Levels, 3},
                                                      {"old_1", &game::LevelsCatalog::LoadDefaultLevels, 1},
                                                      {"old_ab_1", &game::LevelsCatalog::LoadAbTestLevels, 1}};

}  // namespace tessaly::test
