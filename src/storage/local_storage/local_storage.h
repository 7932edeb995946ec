#pragma once

#include <filesystem>
#include <memory>
#include <string_view>
#include <typeinfo>

#include "base/object.h"

namespace tessaly::platform {
class IZorUtils;
}

namespace tessaly::storage {

class AnalyticEvents;
class IO;
class LocalStorageConfig;
class Migration;

/// The one way in which records are kept in files: each as a ring of copies that survives a kill at any instant.
class LocalStorage final : public base::Object {
 public:
  LocalStorage(const LocalStorageConfig& config, std::shared_ptr<platform::IZorUtils> zorUtils);

  storage::IO& IO() const { return *_io; }
  const storage::Migration& Migration() const { return *_migration; }

  /// A new `Wrapper` for the logical file `directory`/`fileName`. When either is empty it reports that and raises
  /// `ArgumentError`.
  template <class Wrapper>
  std::shared_ptr<Wrapper> CreateDataWrapper(const std::filesystem::path& directory, std::string_view fileName) const {
    const std::filesystem::path fullPath = GetFullPath(directory, fileName, typeid(Wrapper));
    auto wrapper = std::make_shared<Wrapper>();
    wrapper->Initialize(_io, _analytic, fullPath);
    return wrapper;
  }

 private:
  std::filesystem::path GetFullPath(const std::filesystem::path& directory, std::string_view fileName,
                                    const std::type_info& wrapper) const;

  std::shared_ptr<const AnalyticEvents> _analytic;
  std::shared_ptr<storage::IO> _io;
  std::shared_ptr<const storage::Migration> _migration;
};

}  // namespace tessaly::storage
