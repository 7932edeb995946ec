#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "storage/providers/file_binary_data_provider.h"
#include "storage/serializer/schema.h"

namespace tessaly::net {

/// The content of "zvcs_content.data", a serializer container: the relative paths of the cached files.
struct ZVCSCachedContentData {
  std::vector<std::string> CachedData;

  using Schema = storage::RecordSchema<storage::ZorSerializerContainerAttribute<1, 1>,
                                       storage::ArrayField<1, &ZVCSCachedContentData::CachedData>>;
};
using ZVCSCachedContentDataGeneratedClass = storage::GeneratedClassV1<ZVCSCachedContentData>;
using ZVCSCachedContentDataGeneratedContainer = storage::GeneratedContainerV1<ZVCSCachedContentData>;

/// The index of a content cache. A content's name is its relative path. Any thread may call.
class ICachedContentProvider {
 public:
  virtual ~ICachedContentProvider() = default;

  virtual bool HasContent(const std::string& contentName) const = 0;
  virtual void AddContent(const std::string& contentName) = 0;
  virtual void RemoveContent(const std::string& contentName) = 0;
  /// Throws `IoError` for a name that may not become a file of the cache.
  virtual std::filesystem::path GetContentPath(const std::string& contentName) const = 0;
};

/// Reads the index file once, and saves it after every change.
class CachedContentProvider final : public ICachedContentProvider {
 public:
  explicit CachedContentProvider(std::unique_ptr<storage::IBinaryDataProvider> binaryDataProvider);

  bool HasContent(const std::string& contentName) const override;
  void AddContent(const std::string& contentName) override;
  void RemoveContent(const std::string& contentName) override;
  std::filesystem::path GetContentPath(const std::string& contentName) const override;

 private:
  void Load();
  void Save();

  std::unique_ptr<storage::IBinaryDataProvider> _binaryDataProvider;
  mutable std::mutex _mutex;
  std::vector<std::string> _cachedContent;
};

}  // namespace tessaly::net
