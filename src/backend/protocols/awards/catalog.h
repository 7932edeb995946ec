#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "awards/data/award_enums.h"

namespace tessaly::backend {

/// One award that the game can grant.
struct CatalogAward {
  struct Title {
    std::string_view en;
    std::string_view de;
    std::string_view ar;

    /// English for any other language.
    std::string_view In(std::string_view language) const { return language == "de" ? de : language == "ar" ? ar : en; }
  };

  std::uint32_t id = 0;
  awards::AwardBackendType type = {};
  /// Its two bundles are the served files "awards/PICTURE_thumbnail" and "awards/PICTURE_full_screen".
  std::string picture;
  /// Only the awards of events have one; the game names the others itself.
  Title title;
  std::uint32_t setId = 0;
  std::int16_t weight = 0;
};

/// The cup of every month from 2024 to 2100, whose id is YYYYMM, and then the medals.
const std::vector<CatalogAward>& AwardsCatalog();

/// Null for an unknown id.
const CatalogAward* FindCatalogAward(std::uint32_t id);

}  // namespace tessaly::backend
