#pragma once

#include <cstdint>
#include <string>

#include "events/framework/records/master_config.h"

namespace tessaly::events {

/// The analytics identity of one framework event, passed to every report about it.
struct AnalyticsEventMeta {
  AnalyticsEventMeta() = default;
  AnalyticsEventMeta(std::string analyticsId, std::uint32_t eventId, std::string eventTypeName,
                     std::string moduleVersion)
      : AnalyticsId(std::move(analyticsId)),
        EventId(eventId),
        EventTypeName(std::move(eventTypeName)),
        ModuleVersion(std::move(moduleVersion)) {}
  AnalyticsEventMeta(const MasterConfigEventMeta& configMeta, std::string eventTypeName, std::string moduleVersion)
      : AnalyticsEventMeta(configMeta.AnalyticsId, configMeta.EventId, std::move(eventTypeName),
                           std::move(moduleVersion)) {}

  /// "id".
  std::string AnalyticsId;
  /// "uid".
  std::uint32_t EventId = 0;
  /// "lo_type".
  std::string EventTypeName;
  /// "module_ver".
  std::string ModuleVersion;
  /// Of the last good package download, set by the downloader.
  std::string Url;
  /// Whole seconds that download took.
  std::uint32_t Time = 0;
};

}  // namespace tessaly::events
