/*
 * Collects one reply, in memory or in a file, while several threads may report to it. Each
 * reporting step runs inside `Advance`, which holds the lock, skips steps after the end and turns
 * an exception into a failed transfer.
 */
#include "engine/http/http_transfer.h"

#include "base/files.h"
#include "base/numbers.h"
#include "engine/scene/log.h"

namespace tessaly::engine {
HttpTransfer::HttpTransfer(HttpCall call) : _call(std::move(call)) {}

// Defined here because the header only declares `OutputFile`, which the `unique_ptr` must know in
// full to delete it.
HttpTransfer::~HttpTransfer() = default;

template <class Step>
void HttpTransfer::Advance(Step step) {
  const std::lock_guard lock(_mutex);
  if (_hasEnded) return;
  try {
    step();
  } catch (const std::exception& error) {
    // Not `Fail`, which would lock the same mutex again.
    EndWithError(error.what());
  }
}

void HttpTransfer::BeginReply(int status, HttpHeaders headers) {
  Advance([&] {
    _reply.status = status;
    _reply.headers = std::move(headers);
    // A missing or unreadable length counts as 0, so only `Receive` can then enforce the limit.
    _expected = base::ParseUInt64(_reply.headers.Find("Content-Length").value_or("")).value_or(0);
    // The length in a HEAD reply describes a body that will not come, so it is neither checked nor
    // reserved.
    if (_call.method == HttpMethod::Head) return;
    if (_expected > _call.maxBodyBytes) throw base::IoError(std::string(kHttpTooLargeError));
    if (_call.downloadPath.empty() || status / 100 != 2) {
      // Growing step by step would copy a large body several times.
      _reply.body.reserve(_expected);
      return;
    }
    base::CreateFolders(std::filesystem::absolute(_call.downloadPath).parent_path());
    _file = std::make_unique<base::OutputFile>(_call.downloadPath);
  });
}

void HttpTransfer::Receive(base::ByteView bytes) {
  Advance([&] {
    // Checked before storing: with a limit of 100 and 90 received, a block of 20 is refused whole.
    if (_downloaded + bytes.size() > _call.maxBodyBytes) throw base::IoError(std::string(kHttpTooLargeError));
    if (_file) {
      _file->Write(bytes);
    } else {
      _reply.body.insert(_reply.body.end(), bytes.begin(), bytes.end());
    }
    _downloaded += bytes.size();
  });
}

void HttpTransfer::Finish() {
  Advance([this] {
    // Closed before the end is announced, so whoever sees `HasEnded` finds the file complete.
    _file.reset();
    _hasEnded = true;
  });
}

void HttpTransfer::Fail(std::string_view error) {
  Advance([&] { EndWithError(error); });
}

void HttpTransfer::EndWithError(std::string_view error) {
  // The condition closes the file before it is removed. If none was opened, whatever lies at the
  // path stays.
  if (std::exchange(_file, nullptr)) RunLogged([this] { base::RemoveFile(_call.downloadPath); });
  _reply.body = base::Bytes();
  _reply.networkError = error;
  // Set last, since the main thread reads the reply without the lock once it sees this.
  _hasEnded = true;
}

}  // namespace tessaly::engine
