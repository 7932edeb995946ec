#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "base/bytes.h"
#include "base/event.h"
#include "base/object.h"
#include "net/http/header_map.h"
#include "tournaments/backend/request_headers_builder.h"

namespace tessaly::tournaments {

class AppInfoProvider;
class TimeStampController;
struct TournamentsInitializationData;
struct TournamentsRequestData;

/// One endpoint of the backend: "/2.0" (exchanges) or "/timestamp" (the server time). Every reply feeds the server
/// clock; a reply of "/2.0" also sets the next update before its caller sees it.
class BackendControllerBase final : public base::Object {
 public:
  using Callback = std::function<void(bool success, base::ByteView body, const net::HeaderMap* headers)>;

  base::Event<std::int64_t> OnTimeStampReceived;
  base::Event<std::int64_t> OnNextUpdateTimeStampReceived;

  /// Throws for an empty path. All three must outlive the controller.
  BackendControllerBase(std::string path, const AppInfoProvider& appInfo, const TournamentsInitializationData& data,
                        const TimeStampController& clock);

  /// 0 when nothing was sent, and then `callback` never runs: the body could not be encoded, or a header was refused
  /// (whose failure then arrives inside the call).
  std::int64_t Request(const HeadersInfo& info, const TournamentsRequestData& body, Callback callback);
  std::int64_t RequestGet(const HeadersInfo& info);
  void Abort(std::int64_t id);

 private:
  void ReadReply(bool success, base::ByteView body, const net::HeaderMap* headers, const Callback& callback);
  std::string Url() const;

  std::string _path;
  const AppInfoProvider& _appInfo;
  const TournamentsInitializationData& _data;
  const TimeStampController& _clock;
  bool _isExchange = false;
};

}  // namespace tessaly::tournaments
