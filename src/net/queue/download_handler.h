#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"

namespace tessaly::net {

/// Where the body of one attempt goes: into memory, or into a file, which is removed if the transfer breaks off.
class DownloadHandler {
 public:
  DownloadHandler() = default;
  explicit DownloadHandler(std::filesystem::path filePath) : _filePath(std::move(filePath)) {}

  /// Empty for a memory target.
  const std::filesystem::path& FilePath() const { return _filePath; }

  /// The body of a memory target; empty once it is disposed.
  const base::Bytes& Data() const { return _data; }
  std::string Text() const { return std::string(base::AsText(_data)); }
  base::Bytes TakeData() { return std::move(_data); }
  void SetData(base::Bytes data) { _data = std::move(data); }

  bool IsDisposed() const { return _isDisposed; }
  void Dispose() {
    _isDisposed = true;
    _data = base::Bytes();
  }

 private:
  std::filesystem::path _filePath;
  base::Bytes _data;
  bool _isDisposed = false;
};

/// Makes a fresh target for each attempt.
using DownloadHandlerProvider = std::function<std::shared_ptr<DownloadHandler>()>;

struct ZNetworkDownloadHandlerProviders {
  static DownloadHandlerProvider BufferHandlerProvider() {
    return [] { return std::make_shared<DownloadHandler>(); };
  }
  static DownloadHandlerProvider FileHandlerProvider(std::filesystem::path path) {
    return [path = std::move(path)] { return std::make_shared<DownloadHandler>(path); };
  }
};

}  // namespace tessaly::net
