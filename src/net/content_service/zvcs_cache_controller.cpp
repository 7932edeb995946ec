#include "net/content_service/zvcs_cache_controller.h"

#include "base/files.h"
#include "engine/assets/bundle.h"
#include "engine/scene/main_thread.h"
#include "net/content_service/analytics.h"
#include "net/content_service/cached_content_provider.h"
#include "storage/crypto/crc.h"

namespace tessaly::net {

using zvcs::Analytics;
using zvcs::GameHandledException;

std::optional<base::Path> ZVCSCacheController::GetContentAbsolutePath(const std::string& path) const {
  try {
    return _cachedContentProvider->GetContentPath(path);
  } catch (const base::IoError& error) {
    Analytics::SendGameHandledException(GameHandledException::invalid_value, path, error.what());
    return std::nullopt;
  }
}

bool ZVCSCacheController::ContentCached(const std::string& path) const {
  if (!PendingWork(path).IsDone() || !_cachedContentProvider->HasContent(path)) return false;
  const auto file = GetContentAbsolutePath(path);
  return file && base::FileExists(*file);
}

std::shared_ptr<engine::Bundle> ZVCSCacheController::GetContent(const std::string& path) const {
  if (!ContentCached(path)) return nullptr;
  const base::Path file = _cachedContentProvider->GetContentPath(path);
  return LoadBundle(file, file.string());
}

std::shared_ptr<engine::Bundle> ZVCSCacheController::LoadBundle(const base::Path& file, std::string_view reportedAs) {
  auto bundle = engine::Bundle::OpenFile(file);
  if (!bundle) {
    Analytics::SendGameHandledException(GameHandledException::read_exception, reportedAs,
                                        "error on load asset bundle from file");
  }
  return bundle;
}

void ZVCSCacheController::MarkContentCached(const std::string& path) {
  const auto file = GetContentAbsolutePath(path);
  if (file && base::FileExists(*file)) _cachedContentProvider->AddContent(path);
}

void ZVCSCacheController::RemoveCachedContentPath(const std::string& contentPath) {
  _cachedContentProvider->RemoveContent(contentPath);
}

void ZVCSCacheController::CacheContent(const std::string& path, base::Bytes data, std::uint32_t crc) {
  const auto bytes = std::make_shared<const base::Bytes>(std::move(data));
  Enqueue(path, [path, bytes, crc](const base::Path& file, ICachedContentProvider& index) {
    base::ReplaceFile(file, *bytes);
    if (storage::CrcValidator::IsFileValid(file, crc)) return index.AddContent(path);
    base::RemoveFile(file);
  });
}

void ZVCSCacheController::InvalidateCachedFile(const std::string& path) {
  Enqueue(path, [path](const base::Path& file, ICachedContentProvider& index) {
    if (base::RemoveFile(file)) index.RemoveContent(path);
  });
}

void ZVCSCacheController::AfterPendingWork(const std::string& path, base::Action action) const {
  const base::Task<> pending = PendingWork(path);
  if (pending.IsDone()) return action();
  pending.WhenDone([action = std::move(action)]() mutable { engine::MainThread::Post(std::move(action)); });
}

base::Task<> ZVCSCacheController::PendingWork(const std::string& path) const {
  const auto found = _pendingWork.find(path);
  return found == _pendingWork.end() ? base::Task<>() : found->second;
}

void ZVCSCacheController::Enqueue(const std::string& path, FileWork work) {
  const auto file = GetContentAbsolutePath(path);
  if (!file) return;
  std::erase_if(_pendingWork, [](const auto& entry) { return entry.second.IsDone(); });
  base::Task<>& last = _pendingWork[path];
  last = last.Then([path, file, work = std::move(work), index = _cachedContentProvider](const base::Task<>&) {
    try {
      work(*file, *index);
    } catch (const std::exception& error) {
      Analytics::SendGameHandledException(GameHandledException::write_exception, path, error.what());
    }
  });
}

}  // namespace tessaly::net
