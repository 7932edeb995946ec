#pragma once

#include <cstdint>

#include "base/enum_names.h"
#include "net/http/header_map.h"
#include "net/http/reply_limits.h"
#include "net/queue/download_handler.h"

namespace tessaly::net {

enum class ZNetworkRequestFailedReason {
  Undefined,
  DownloadHandlerDisposed,
  TimeOut,
  NoInternet,
  ResponseCode,
  MaxRetryAttemptsAchieved,
};
TESSALY_ENUM_NAMES(ZNetworkRequestFailedReason, Undefined, DownloadHandlerDisposed, TimeOut, NoInternet, ResponseCode,
                   MaxRetryAttemptsAchieved)

/// Any reply with a status below 400, so a 304 too.
struct ZNetworkRequestSucceedResult {
  std::string Url;
  HeaderMap ResponseHeaders;
  std::int64_t ResponseCode = 0;
  int RetriesDone = 0;
  float LastAttemptSeconds = 0;
  std::shared_ptr<net::DownloadHandler> DownloadHandler;
};

struct ZNetworkRequestFailedResult {
  ZNetworkRequestFailedReason Reason = ZNetworkRequestFailedReason::Undefined;
  /// -1 unless the reason is `ResponseCode`.
  std::int64_t ResponseCode = -1;
  std::string Url = "not_set";
};

/// One request for `ZNetwork`; write it with designated initialisers.
struct ZNetworkRequestModel {
  std::string Url;
  net::DownloadHandlerProvider DownloadHandlerProvider = ZNetworkDownloadHandlerProviders::BufferHandlerProvider();
  /// Larger values leave the wait list first.
  int Priority = 0;
  HeaderMap Headers;
  base::Bytes Data;
  /// The budget of all attempts together, from the first send; 0 for none.
  float TimeOutSeconds = 0;
  std::function<void(const ZNetworkRequestSucceedResult&)> OnSuccess;
  std::function<void(const ZNetworkRequestFailedResult&)> OnFailed;
  /// Refuse the request at once while the device has no network.
  bool InternetCheck = true;
  /// When false, the body stays readable after `OnSuccess` has returned.
  bool DisposeDownloadHandlerAfterSuccess = true;
  /// Bounds the body of each attempt, in memory or in the file.
  ReplyKind Reply = ReplyKind::Config;
};

}  // namespace tessaly::net
