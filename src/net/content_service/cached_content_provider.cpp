#include "net/content_service/cached_content_provider.h"

#include <algorithm>
#include <tuple>

#include "net/content_service/analytics.h"
#include "storage/serializer/generated.h"

namespace tessaly::net {
namespace {

using zvcs::GameHandledException;

constexpr std::string_view kIndexFileName = "zvcs_content.data";

void Report(GameHandledException reason, std::string_view message) {
  zvcs::Analytics::SendGameHandledException(reason, "CachedContentProvider", message);
}

}  // namespace

CachedContentProvider::CachedContentProvider(std::unique_ptr<storage::IBinaryDataProvider> binaryDataProvider)
    : _binaryDataProvider(std::move(binaryDataProvider)) {
  try {
    Load();
  } catch (const std::exception&) {
    Report(GameHandledException::read_exception, "Issue with retrieving file");
  }
}

bool CachedContentProvider::HasContent(const std::string& contentName) const {
  const std::lock_guard lock(_mutex);
  return std::ranges::count(_cachedContent, contentName) > 0;
}

void CachedContentProvider::AddContent(const std::string& contentName) {
  const std::lock_guard lock(_mutex);
  if (std::ranges::count(_cachedContent, contentName) > 0) return;
  _cachedContent.push_back(contentName);
  Save();
}

void CachedContentProvider::RemoveContent(const std::string& contentName) {
  const std::lock_guard lock(_mutex);
  if (std::erase(_cachedContent, contentName) > 0) Save();
}

std::filesystem::path CachedContentProvider::GetContentPath(const std::string& contentName) const {
  if (contentName == kIndexFileName) throw base::IoError("The name belongs to the cache's index");
  return _binaryDataProvider->GetSaveKey(contentName);
}

void CachedContentProvider::Load() {
  base::Bytes bytes;
  if (!_binaryDataProvider->GetData(kIndexFileName, bytes)) return;
  if (bytes.empty()) return Report(GameHandledException::no_data, "data is null or empty");
  std::shared_ptr<ZVCSCachedContentData> record;
  // The serializer reports what it cannot decode.
  if (ZVCSCachedContentDataGeneratedContainer::DeserializeStoredContainerSafe(bytes, record) && record) {
    _cachedContent = std::move(record->CachedData);
    return;
  }
  // The index goes, so that it is reported at one start alone; the files that it listed are fetched again.
  std::ignore = _binaryDataProvider->RemoveData(kIndexFileName);
}

void CachedContentProvider::Save() {
  try {
    const ZVCSCachedContentData record{_cachedContent};
    _binaryDataProvider->SaveData(kIndexFileName,
                                  ZVCSCachedContentDataGeneratedContainer::SerializeStoredContainer(record));
  } catch (const std::exception&) {
    Report(GameHandledException::write_exception, "issue with updating file");
  }
}

}  // namespace tessaly::net
