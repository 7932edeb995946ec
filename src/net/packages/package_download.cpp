/*
 * Tries the bases of an order one after another until one delivers the package to a file or to
 * memory. `StartAttempt` sends one request, `OnReply` sorts its outcome and passes a complete 2xx
 * reply to `Keep` or `KeepBody`, and `EndAttempt` records it, then starts the next attempt or
 * raises `Completed`. `_request` is set only while a transfer is under way, and `_isDone` stops
 * the chain after an end or an abort. Raising `_triedCount` to the limit ends the download early.
 */
#include "net/packages/package_download.h"

#include <algorithm>

#include "base/errors.h"
#include "base/files.h"
#include "base/format.h"
#include "engine/http/http_request.h"
#include "net/http/reply_limits.h"
#include "net/packages/url_join.h"

namespace tessaly::net {

using enum PackageDownloadFailure;

namespace {

// What cannot be removed now is removed before the next attempt, which starts by clearing the name.
void RemoveQuietly(const std::filesystem::path& path) {
  try {
    base::RemoveFile(path);
  } catch (const base::IoError&) {
  }
}

}  // namespace

// The checks read `_order`, since `order` has already been moved from.
PackageDownload::PackageDownload(PackageDownloadOrder order) : _order(std::move(order)) {
  if (InMemory()) return;
  if (!_order.target.has_filename()) throw base::ArgumentError("A package download needs a target file");
  if (_order.check) throw base::ArgumentError("Only a package kept in memory is checked by the download");
}

PackageDownload::~PackageDownload() {
  Abort();
}

void PackageDownload::Start() {
  // `_triedCount` covers the handlers of `AttemptStarted`, which run before `_request` is set.
  if (_isDone || _request || _triedCount > 0) return;
  // Also keeps `StartAttempt` from taking a remainder by zero when the list is empty.
  if (AttemptLimit() == 0) {
    _result.failure = NoBases;
    _isDone = true;
    return Completed.Raise(_result);
  }
  StartAttempt();
}

void PackageDownload::Abort() {
  if (_request) {
    TakeAttempt();
    // A stale temporary file would otherwise be mistaken for the start of the next download.
    if (!InMemory()) RemoveQuietly(TemporaryPath());
  }
  // Set even without a request: a handler may abort from inside `AttemptStarted` or
  // `AttemptFailed`, and the code that raised the event reads this flag next.
  _isDone = true;
}

void PackageDownload::SkipCurrentBase(SkipMode mode) {
  if (!_request) return;
  PackageAttempt attempt;
  if (mode == SkipMode::LetTimeOut && InMemory()) {
    const std::shared_ptr<engine::HttpRequest> request = std::move(_request);
    // The transfer is not aborted here, so its late reply must no longer reach `OnReply`, which
    // would take it for the next attempt's.
    request->Completed.UnsubscribeAll(this);
    attempt = std::move(_attempt);
    attempt.bytes = request->DownloadedBytes();
    attempt.status = request->Status();
  } else {
    attempt = TakeAttempt();
  }
  attempt.failure = Skipped;
  attempt.error = base::Format("Given up after {0} bytes", attempt.bytes);
  if (!InMemory()) RemoveQuietly(TemporaryPath());
  EndAttempt(std::move(attempt));
}

float PackageDownload::Progress() const {
  return _request ? _request->DownloadProgress() : 0;
}

std::uint64_t PackageDownload::DownloadedBytes() const {
  return _request ? _request->DownloadedBytes() : 0;
}

// Target `maps/a.bin` gives `maps/.a.bin.download`, in the same folder, so `Keep` only has to
// rename it.
std::filesystem::path PackageDownload::TemporaryPath() const {
  std::filesystem::path path = _order.target;
  return path.replace_filename("." + _order.target.filename().string() + ".download");
}

std::int64_t PackageDownload::MeasureFreeSpace() const {
  if (_order.freeSpace) return _order.freeSpace();
  try {
    return base::FreeSpace(_order.target.parent_path());
  } catch (const base::IoError&) {
    // What cannot be measured is not refused: the size check after the transfer still guards the file.
    return -1;
  }
}

std::uint64_t PackageDownload::MaxBytes() const {
  // Clamped before the cast, since -1 would turn into the largest unsigned value and lift the
  // limit.
  if (_order.declaredSize) return static_cast<std::uint64_t>(std::max<std::int64_t>(*_order.declaredSize, 0));
  return MaxReplyBytes(_order.sizeLimit);
}

// Three bases with a `baseCount` of 5 give 3, so no entry is tried twice.
std::size_t PackageDownload::AttemptLimit() const {
  return std::min(_order.baseCount, _order.bases.size());
}

void PackageDownload::StartAttempt() {
  const std::size_t first = _order.firstBase < _order.bases.size() ? _order.firstBase : 0;
  // With three bases and `firstBase` 2, the tries go to 2, 0 and 1.
  const std::size_t index = (first + _triedCount) % _order.bases.size();
  ++_triedCount;
  PackageAttempt attempt{.baseIndex = index, .url = JoinUrl(_order.bases[index], _order.relativeUrl)};

  if (_order.declaredSize) {
    const std::int64_t size = *_order.declaredSize;
    attempt.freeSpace = MeasureFreeSpace();
    // An unknown space, below zero, passes. With exactly 100 bytes free for a size of 100,
    // `AtLeastSize` lets the attempt start and `MoreThanSize` refuses it.
    const bool fits =
        attempt.freeSpace < 0 ||
        (_order.freeSpaceRule == FreeSpaceRule::AtLeastSize ? attempt.freeSpace >= size : attempt.freeSpace > size);
    if (!fits) {
      attempt.failure = NoSpace;
      attempt.error = base::Format("Available space: '{0}'. Required: '{1}'", attempt.freeSpace, size);
      // Another base would not make room: the download ends here.
      _triedCount = AttemptLimit();
      return EndAttempt(std::move(attempt));
    }
  }

  try {
    if (!InMemory()) base::RemoveFile(TemporaryPath());
  } catch (const base::IoError& error) {
    attempt.failure = CannotStore;
    attempt.error = error.what();
    // Like a lack of space, this ends the attempt before `AttemptStarted`, so listeners get
    // `AttemptFailed` alone; here, though, the next base is still tried.
    return EndAttempt(std::move(attempt));
  }
  _attempt = attempt;
  // A handler may drop the download, while the lines after the event still use its members.
  const auto pin = base::Pin(this);
  AttemptStarted.Raise(attempt);
  if (_isDone) return;
  _request = engine::Http::Send({.method = engine::HttpMethod::Get,
                                 .url = attempt.url,
                                 .headers = _order.headers,
                                 .timeoutSeconds = _order.timeoutSeconds,
                                 .downloadPath = InMemory() ? std::filesystem::path() : TemporaryPath(),
                                 .maxBodyBytes = MaxBytes()});
  // Subscribing after the send misses nothing, because replies are handled at the start of a later
  // frame.
  _request->Completed.Subscribe(this, &PackageDownload::OnReply);
}

// Needs `_request` to be set. The handler is removed before the abort so that stopping the
// transfer cannot lead into `OnReply`.
PackageAttempt PackageDownload::TakeAttempt() {
  const std::shared_ptr<engine::HttpRequest> request = std::move(_request);
  request->Completed.UnsubscribeAll(this);
  PackageAttempt attempt = std::move(_attempt);
  attempt.bytes = request->DownloadedBytes();
  attempt.status = request->Status();
  request->Abort();
  return attempt;
}

void PackageDownload::OnReply() {
  // Emptied first, so that `EndAttempt` can start another request from here; the local pointer
  // keeps this one alive until the reply is read.
  const std::shared_ptr<engine::HttpRequest> request = std::move(_request);
  PackageAttempt attempt = std::move(_attempt);
  attempt.status = request->Status();
  attempt.bytes = request->DownloadedBytes();
  // Tested before the network errors so that an oversized 2xx body counts as `WrongSize`; an
  // oversized error page falls through to the cases below.
  if (request->Error() == engine::kHttpTooLargeError && attempt.status / 100 == 2) {
    // The engine has removed what had arrived.
    attempt.failure = WrongSize;
    attempt.error =
        base::Format("File has wrong size during download. has: more than {0}. need {0}. remove", MaxBytes());
  } else if (request->IsNetworkError()) {
    attempt.failure = request->Error() == engine::kHttpTimeoutError ? Timeout : Network;
    attempt.error = request->Error();
  } else if (attempt.status < 200 || attempt.status >= 300) {
    // Only a 2xx body goes to the file, so any other status has nothing to keep.
    attempt.failure = HttpStatus;
    attempt.error = base::Format("HTTP {0}", attempt.status);
  } else if (InMemory()) {
    KeepBody(attempt, request->TakeBody());
  } else {
    Keep(attempt);
  }
  EndAttempt(std::move(attempt));
}

// The rename comes last, so the target's name never goes to a file of the wrong length. Without a
// declared size, any length is accepted.
void PackageDownload::Keep(PackageAttempt& attempt) const {
  const std::filesystem::path temporary = TemporaryPath();
  if (!base::FileExists(temporary)) {
    attempt.failure = Missing;
    attempt.error = "File not exists after download";
    return;
  }
  const std::int64_t length = base::FileSize(temporary);
  attempt.bytes = static_cast<std::uint64_t>(length);
  if (_order.declaredSize && length != *_order.declaredSize) {
    RemoveQuietly(temporary);
    attempt.failure = WrongSize;
    attempt.error =
        base::Format("File has wrong size after download. has: {0}. need {1}. remove", length, *_order.declaredSize);
    return;
  }
  try {
    base::Rename(temporary, _order.target);
  } catch (const base::IoError& error) {
    RemoveQuietly(temporary);
    attempt.failure = CannotStore;
    attempt.error = error.what();
  }
}

// The length is compared first, so `check` sees only bodies of the declared size. A wrong length
// leaves the next base to be tried.
void PackageDownload::KeepBody(PackageAttempt& attempt, base::Bytes body) {
  attempt.bytes = body.size();
  if (_order.declaredSize && static_cast<std::int64_t>(body.size()) != *_order.declaredSize) {
    attempt.failure = WrongSize;
    attempt.error =
        base::Format("Body has wrong size after download. has: {0}. need {1}", body.size(), *_order.declaredSize);
  } else if (_order.check && !_order.check(body)) {
    attempt.failure = Rejected;
    attempt.error = "The content did not pass its check";
    // Another base would bring the same file.
    _triedCount = AttemptLimit();
  } else {
    _body = std::move(body);
  }
}

void PackageDownload::EndAttempt(PackageAttempt attempt) {
  const auto pin = base::Pin(this);
  _result.attempts.push_back(attempt);
  // Overwritten by each attempt, so a success after failures leaves `None`.
  _result.failure = attempt.failure;
  if (attempt.failure != None) {
    AttemptFailed.Raise(attempt);
    if (_isDone) return;
    // An attempt refused before sending comes straight back here, so these calls can nest, at most
    // once for each base allowed.
    if (_triedCount < AttemptLimit()) return StartAttempt();
  }
  // Set before the event, so a handler that calls `Start` again changes nothing.
  _isDone = true;
  Completed.Raise(_result);
}

}  // namespace tessaly::net
