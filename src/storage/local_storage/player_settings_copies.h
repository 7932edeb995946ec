#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/device/player_settings.h"

namespace tessaly::storage {

class AnalyticEvents;
class IO;
class Migration;

/// Keeps the player settings as local storage keeps its files: `settings.json` in the data folder becomes a ring of
/// whole copies, each written durably, and a copy that cannot be understood gives way to the one before. A data folder
/// of one plain `settings.json` becomes the ring's first copy.
class PlayerSettingsCopies final : public engine::PlayerSettings::Keeper {
 public:
  /// Keeps as many copies as local storage does by default.
  PlayerSettingsCopies();
  ~PlayerSettingsCopies() override;

  engine::PlayerSettings::StoredCopies Read() override;
  void Write(std::string_view text) override;
  void ReportSetAside(std::string_view key, std::string_view why, bool isReplaced) override;

 private:
  void TakeInPlainFile() const;

  std::filesystem::path _path;
  std::shared_ptr<const AnalyticEvents> _analytic;
  std::unique_ptr<IO> _io;
  std::unique_ptr<const Migration> _migration;
};

}  // namespace tessaly::storage
