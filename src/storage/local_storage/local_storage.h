#pragma once

#include <atomic>
#include <filesystem>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "base/event.h"
#include "base/object.h"

namespace tessaly::platform {
class IZorUtils;
}

namespace tessaly::storage {

class AnalyticEvents;
class IO;
class LocalStorageConfig;
class Migration;
class WriteRetries;

/// The one way in which records are kept in files: each as a ring of copies that survives a kill at any instant. A
/// wrapper's write that fails for a reason that may pass is tried again (`WriteRetries`).
class LocalStorage final : public base::Object {
 public:
  /// Raised on the main thread the first time in the run that a write fails for lack of space.
  base::Event<> RanOutOfSpace;

  LocalStorage(const LocalStorageConfig& config, std::shared_ptr<platform::IZorUtils> zorUtils);

  storage::IO& IO() const { return *_io; }
  const storage::Migration& Migration() const { return *_migration; }
  storage::WriteRetries& WriteRetries() const { return *_retries; }
  /// `RanOutOfSpace` has been raised.
  bool HasRunOutOfSpace() const { return _hasRunOutOfSpace; }

  /// A new `Wrapper` for the logical file `directory`/`fileName`. When either is empty it reports that and raises
  /// `ArgumentError`.
  template <class Wrapper>
  std::shared_ptr<Wrapper> CreateDataWrapper(const std::filesystem::path& directory, std::string_view fileName) const {
    const std::filesystem::path fullPath = GetFullPath(directory, fileName, typeid(Wrapper));
    auto wrapper = std::make_shared<Wrapper>();
    wrapper->Initialize(_io, _analytic, fullPath, _retries);
    return wrapper;
  }

 private:
  std::filesystem::path GetFullPath(const std::filesystem::path& directory, std::string_view fileName,
                                    const std::type_info& wrapper) const;
  /// On the thread that wrote.
  void OnOutOfDiskSpace();
  void TellOutOfSpace();

  std::shared_ptr<const AnalyticEvents> _analytic;
  std::shared_ptr<storage::IO> _io;
  std::shared_ptr<const storage::Migration> _migration;
  std::shared_ptr<storage::WriteRetries> _retries;
  std::atomic<bool> _isOutOfSpaceQueued = false;
  bool _hasRunOutOfSpace = false;
};

}  // namespace tessaly::storage
