#pragma once

#include <string_view>

namespace tessaly::awards {

/// The module's version, and that of the data once every migration has run.
inline constexpr std::string_view kVersionStr = "2.0.6";
/// The folder of the module's files.
inline constexpr std::string_view kPackageId = "com.zorvane.awards";
/// The module's name in reports, and the folder of its cached pictures.
inline constexpr std::string_view kPackageShortName = "awards";

inline constexpr std::string_view kModuleSaveFileName = "ModuleData";
inline constexpr std::string_view kSavedCatalogFileName = "Catalog";

// Entries of the key/value store.
inline constexpr std::string_view kDataKey = "AwardsManager.Data";
inline constexpr std::string_view kSavedCatalogEtagKey = "Awards.CatalogEtag";
inline constexpr std::string_view kSavedUserAwardsTimestampKey = "Awards.UserAwardsTimestamp";

}  // namespace tessaly::awards
