#pragma once

#include <map>
#include <memory>
#include <typeindex>

#include "events/framework/types/i_event_type_controller.h"

namespace tessaly::events {

class CommonEventBinaryFilesProvider;

/// What event types derive from: it keeps the framework's services, decides the type's switch once, roots the type's
/// file access at its module directory and holds its features.
class EventTypeControllerBase : public IEventTypeController {
 public:
  EventTypeControllerBase();
  ~EventTypeControllerBase() override;

  /// The type's own directory name under the save and resources roots.
  virtual std::string ModuleDirectory() const = 0;

  bool IsEnabled() const final { return _isEnabled; }
  /// Stores the data, decides `IsEnabled` with `CheckIsEnabled`, and only when enabled roots the files provider and
  /// calls `OnInitialize`.
  void Initialize(const EventInitializationData& initializationData, bool& needClearConfig) final;

  const EventInitializationData& CoreInitializationData() const { return _coreInitializationData; }
  CommonEventBinaryFilesProvider& BinaryFilesProvider() const { return *_binaryFilesProvider; }

 protected:
  /// The type's own switch.
  virtual bool CheckIsEnabled() { return true; }
  virtual void OnInitialize(bool& needClearConfig) { needClearConfig = false; }

  /// Replaces an earlier feature of the same interface.
  template <class T>
  void AddFeature(std::shared_ptr<T> feature) {
    _features[typeid(T)] = std::move(feature);
  }

  std::shared_ptr<void> FindFeature(std::type_index feature) override;

 private:
  EventInitializationData _coreInitializationData;
  std::unique_ptr<CommonEventBinaryFilesProvider> _binaryFilesProvider;
  std::map<std::type_index, std::shared_ptr<void>> _features;
  bool _isEnabled = false;
};

}  // namespace tessaly::events
