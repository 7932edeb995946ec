#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/http/http_call.h"

namespace tessaly::base {
class OutputFile;
}

namespace tessaly::engine {

/// One call on its way, shared by the transport, which reports on any thread, and the request, which watches from the
/// main one. The first `Finish` or `Fail` ends it, and whatever is reported later is ignored.
class HttpTransfer {
 public:
  explicit HttpTransfer(HttpCall call);
  ~HttpTransfer();

  const HttpCall& Call() const { return _call; }
  /// A transport drops a transfer that has ended behind its back.
  bool HasEnded() const { return _hasEnded; }
  /// Only once it has ended.
  HttpReply& Reply() { return _reply; }

  void ReportUploaded(std::uint64_t bytes) { _uploaded = bytes; }
  /// Once, for the final reply after any redirects.
  void BeginReply(int status, HttpHeaders headers);
  void Receive(base::ByteView bytes);
  void Finish();
  void Fail(std::string_view error);

  std::uint64_t UploadedBytes() const { return _uploaded; }
  std::uint64_t DownloadedBytes() const { return _downloaded; }
  /// 0 while unknown.
  std::uint64_t ExpectedBytes() const { return _expected; }

 private:
  template <class Step>
  void Advance(Step step);
  void EndWithError(std::string_view error);

  const HttpCall _call;
  std::mutex _mutex;
  HttpReply _reply;
  std::unique_ptr<base::OutputFile> _file;
  std::atomic<std::uint64_t> _uploaded = 0;
  std::atomic<std::uint64_t> _downloaded = 0;
  std::atomic<std::uint64_t> _expected = 0;
  std::atomic<bool> _hasEnded = false;
};

}  // namespace tessaly::engine
