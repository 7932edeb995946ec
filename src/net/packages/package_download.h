#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/enum_names.h"
#include "base/event.h"
#include "base/object.h"
#include "engine/http/http_headers.h"
#include "net/http/reply_limits.h"

namespace tessaly::engine {
class HttpRequest;
}

namespace tessaly::net {

/// Why one attempt, or the whole download, gave no package.
enum class PackageDownloadFailure {
  None,
  /// The order named no base to try.
  NoBases,
  /// The device has less free space than the package declares; nothing was sent.
  NoSpace,
  /// No whole reply: no connection, a broken transfer.
  Network,
  Timeout,
  /// A reply with a status outside 2xx.
  HttpStatus,
  /// A 2xx reply that left no file.
  Missing,
  /// The file's length differs from the declared size, or the transfer was cut off once it ran past that size; the
  /// file was deleted.
  WrongSize,
  /// The checked file could not be moved to its name.
  CannotStore,
  /// Given up on by the caller, as when the transfer stood still (`SkipCurrentBase`).
  Skipped,
  /// The content failed the order's check. The bases serve the same file, so the download ends here.
  Rejected,
};
TESSALY_ENUM_NAMES(PackageDownloadFailure, None, NoBases, NoSpace, Network, Timeout, HttpStatus, Missing, WrongSize,
                   CannotStore, Skipped, Rejected)

/// How the free space must compare with the declared size for an attempt to start.
enum class FreeSpaceRule { AtLeastSize, MoreThanSize };

/// Where a package goes: to the order's target file, or kept in memory for `TakeBody`.
enum class PackageDelivery { File, Memory };

/// What becomes of the transfer that `SkipCurrentBase` gives up.
enum class SkipMode {
  Abort,
  /// Left to end by its own time-out, its reply unread. Only a delivery in memory may leave it: a file would go on
  /// growing under the name that the next attempt writes.
  LetTimeOut,
};

/// What to fetch, from where, and where it goes. The target's folder is the feature's own; the file grows under a
/// temporary name beside the target and takes the target's name only once it is checked. A delivery in memory needs no
/// target.
struct PackageDownloadOrder {
  /// Tried in turn from `firstBase`, wrapping around, at most `baseCount` of them. A first base outside the list
  /// counts as the first.
  std::vector<std::string> bases;
  std::size_t firstBase = 0;
  std::size_t baseCount = std::numeric_limits<std::size_t>::max();
  /// Joined to each base with `JoinUrl`.
  std::string relativeUrl;
  PackageDelivery delivery = PackageDelivery::File;
  std::filesystem::path target;
  /// When set, checked against the free space before each attempt and against the file after it; an attempt whose
  /// reply declares or brings more is cut off there. Without it, a file may grow to what `ReplyKind::PackageFile`
  /// allows.
  std::optional<std::int64_t> declaredSize;
  /// What an attempt may bring when no size is declared.
  ReplyKind sizeLimit = ReplyKind::PackageFile;
  /// With a delivery in memory, the test that a content must pass to be kept; a failure is `Rejected`.
  std::function<bool(const base::Bytes&)> check;
  FreeSpaceRule freeSpaceRule = FreeSpaceRule::AtLeastSize;
  /// The device's free bytes, such as `IZorUtils::GetAvailableDiskMemoryBytes`; when unset, those of the volume
  /// that holds the target.
  std::function<std::int64_t()> freeSpace;
  engine::HttpHeaders headers;
  /// For each attempt; 0 for none.
  double timeoutSeconds = 0;
};

/// One base tried.
struct PackageAttempt {
  std::size_t baseIndex = 0;
  std::string url;
  PackageDownloadFailure failure = PackageDownloadFailure::None;
  /// 0 when no reply came.
  int status = 0;
  /// Empty after a success; otherwise says what went wrong, with the lengths for a wrong size.
  std::string error;
  /// The length of the file that arrived, or what had arrived when the attempt ended.
  std::uint64_t bytes = 0;
  /// As read before the attempt; -1 when nothing was asked or it could not be told.
  std::int64_t freeSpace = -1;
};

struct PackageDownloadResult {
  /// That of the last attempt; `None` once the package is at the target.
  PackageDownloadFailure failure = PackageDownloadFailure::None;
  /// Every attempt, in order; the last one delivered when the download succeeded.
  std::vector<PackageAttempt> attempts;

  bool IsSuccess() const { return failure == PackageDownloadFailure::None; }
  /// The attempt that delivered, or nothing.
  const PackageAttempt* Delivered() const { return IsSuccess() && !attempts.empty() ? &attempts.back() : nullptr; }
};

/// Fetches one package file, trying the bases of its order in turn. Subscribe to its events, then `Start` it; the
/// caller holds it, and dropping it aborts. Replies are handled on the main thread at the start of a frame, while an
/// attempt that starts or is refused inside `Start` or `SkipCurrentBase` raises its events inside that call.
class PackageDownload final : public base::Object {
 public:
  base::Event<const PackageAttempt&> AttemptStarted;
  /// Before the next base is tried, or before `Completed` after the last one.
  base::Event<const PackageAttempt&> AttemptFailed;
  /// Once, unless aborted.
  base::Event<const PackageDownloadResult&> Completed;

  /// Throws `ArgumentError` for a delivery to a file without a target file, or with a check.
  explicit PackageDownload(PackageDownloadOrder order);
  ~PackageDownload() override;

  const PackageDownloadOrder& Order() const { return _order; }
  void Start();
  /// Stops without `Completed` and leaves no temporary file. Harmless when it has ended.
  void Abort();
  /// Gives up the attempt under way and goes on with the next base.
  void SkipCurrentBase(SkipMode mode = SkipMode::Abort);
  /// The package delivered in memory, once; empty before.
  base::Bytes TakeBody() { return std::move(_body); }

  bool IsRunning() const { return _request != nullptr; }
  bool IsDone() const { return _isDone; }
  /// The attempts so far; once done, what `Completed` carried.
  const PackageDownloadResult& Result() const { return _result; }
  /// Of the attempt under way, 0 to 1; 0 when none is.
  float Progress() const;
  std::uint64_t DownloadedBytes() const;
  /// The name the file grows under.
  std::filesystem::path TemporaryPath() const;

 private:
  std::size_t AttemptLimit() const;
  /// What an attempt may bring.
  std::uint64_t MaxBytes() const;
  /// -1 when it cannot be told.
  std::int64_t MeasureFreeSpace() const;
  void StartAttempt();
  void OnReply();
  /// Checks a delivered file and gives it the target's name, or says why not.
  void Keep(PackageAttempt& attempt) const;
  /// Checks a body delivered in memory and holds it, or says why not.
  void KeepBody(PackageAttempt& attempt, base::Bytes body);
  bool InMemory() const { return _order.delivery == PackageDelivery::Memory; }
  /// Stops the transfer under way and takes its attempt.
  PackageAttempt TakeAttempt();
  void EndAttempt(PackageAttempt attempt);

  PackageDownloadOrder _order;
  PackageDownloadResult _result;
  /// The attempt under way, while `_request` is set.
  PackageAttempt _attempt;
  std::shared_ptr<engine::HttpRequest> _request;
  base::Bytes _body;
  std::size_t _triedCount = 0;
  bool _isDone = false;
};

}  // namespace tessaly::net
