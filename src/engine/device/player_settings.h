#pragma once

#include <optional>
#include <string>
#include <string_view>

/// A small map of texts that lasts from run to run. Any thread may read and change it. The engine saves it soon after
/// a change, on focus loss, on pause and at quit, as one JSON object in `settings.json` inside the data folder. A file
/// that cannot be understood is set aside as `settings.json.damaged`.
namespace tessaly::engine::PlayerSettings {

std::optional<std::string> Find(std::string_view key);
std::string Get(std::string_view key, std::string_view fallback = {});
bool Has(std::string_view key);
void Set(std::string_view key, std::string value);
void Remove(std::string_view key);
void Clear();

/// Writes any changes before it returns. A failure is logged, and the changes are tried again later.
void Save();

/// For the frame loop: writes changes in the background once they have waited a moment.
void SaveIfDue();

}  // namespace tessaly::engine::PlayerSettings
