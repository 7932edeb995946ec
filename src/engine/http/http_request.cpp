/*
 * Presents a transfer to the main thread as a request. Byte counts are read live from the
 * transfer, while status, headers and body come from `_reply`, which `TryComplete` fills once the
 * transfer has ended.
 */
#include "engine/http/http_request.h"

#include <algorithm>

#include "base/format.h"
#include "engine/http/http_transfer.h"

namespace tessaly::engine {
namespace {

float Fraction(std::uint64_t part, std::uint64_t whole) {
  // 50 of 200 gives 0.25. An unknown or empty whole gives 0, not a division by zero.
  return whole ? std::min(1.0f, static_cast<float>(part) / static_cast<float>(whole)) : 0;
}

}  // namespace

const HttpCall& HttpRequest::Call() const {
  return _transfer->Call();
}

void HttpRequest::Abort() {
  _transfer->Fail(kHttpAbortedError);
  // The reply may have arrived since the frame began; it then counts, but nobody is told.
  TryComplete();
}

std::uint64_t HttpRequest::DownloadedBytes() const {
  return _transfer->DownloadedBytes();
}

float HttpRequest::DownloadProgress() const {
  // A reply without a declared length stays at 0 and jumps to 1 on completion. After a network
  // error the last fraction remains.
  return _isDone && !IsNetworkError() ? 1 : Fraction(DownloadedBytes(), _transfer->ExpectedBytes());
}

float HttpRequest::UploadProgress() const {
  return _isDone && !IsNetworkError() ? 1 : Fraction(_transfer->UploadedBytes(), Call().body.size());
}

std::string HttpRequest::Error() const {
  return IsHttpError() ? base::Format("HTTP {0}", Status()) : _reply.networkError;
}

bool HttpRequest::TryComplete() {
  if (_isDone || !_transfer->HasEnded()) return false;
  // Moves the reply out, so it may happen only once; the check of `_isDone` sees to that.
  _reply = std::move(_transfer->Reply());
  _isDone = true;
  return true;
}

}  // namespace tessaly::engine
