#pragma once

#include <memory>
#include <mutex>

#include "core/di/z_initialize_base.h"
#include "platform/bridge/data_updater.h"
#include "platform/bridge/wrapper_context.h"
#include "platform/config/ab_controller.h"

namespace tessaly::core {
class IJsonProvider;
}

namespace tessaly::platform {

/// The groups that the native plug-in assigns, held in memory only. It is initialised by the first assignment, even an
/// unreadable one. Later ones are merged in: a test is never removed.
class ZorAbController final : public core::ZInitializeBase, public IZorAbController, public IZorAbProvider {
 public:
  using Interface = IZorAbController;
  using IZorAbController::TryGetGroup;
  using IZorAbProvider::GetGroup;

  static constexpr std::string_view Tag = "[ab]";

  explicit ZorAbController(WrapperKey);

  std::vector<std::string> ActualGroups() const override;
  base::OrderedMap<std::string, std::string> TestsAndGroups() const override;
  std::optional<std::string> TryGetGroup(std::string_view testName) const override;
  std::optional<std::string> GetGroup(std::string_view testName) const override { return TryGetGroup(testName); }

  core::IJsonProvider& JsonProvider();
  void SetJsonProvider(std::shared_ptr<core::IJsonProvider> provider) { _jsonProvider = std::move(provider); }

 private:
  void OnInitialize() override;
  void OnAbTestsUpdated(const std::string& json);
  /// Whether that changed anything.
  bool SetGroup(const std::string& test, const std::string& group);

  std::shared_ptr<DataUpdater> _dataUpdater;
  std::shared_ptr<core::IJsonProvider> _jsonProvider;
  mutable std::mutex _mutex;
  base::OrderedMap<std::string, std::string> _actualGroups;
};

}  // namespace tessaly::platform
