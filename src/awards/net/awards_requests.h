#pragma once

#include <memory>
#include <string>

#include "net/queue/z_network_request_model.h"

namespace tessaly::platform {
class IZorAppController;
}

namespace tessaly::awards {

/// One of the two awards services: its address, what every request to it has, and whether it may still be asked.
class AwardsRequests {
 public:
  static constexpr float kRequestTimeoutSeconds = 0;

  /// `serverUrl` may start with "{backend}".
  AwardsRequests(std::string_view serverUrl, std::shared_ptr<platform::IZorAppController> appController);

  /// A request for `path` below the service's address, without body and callbacks.
  net::ZNetworkRequestModel Prepare(std::string_view path = {}, const std::string& etag = {}) const;

  /// The first code from 500 to 599 closes the service for the rest of the run.
  void CheckRequestsPossibility(std::int64_t responseCode);
  bool IsOpen() const { return _errorCode == 0; }
  std::int64_t ErrorCode() const { return _errorCode; }
  /// What a request to the closed service gets in place of an answer.
  net::ZNetworkRequestFailedResult Refusal() const;

 private:
  net::HeaderMap GetHeaders(const std::string& etag) const;

  std::string _serverUrl;
  std::shared_ptr<platform::IZorAppController> _appController;
  std::int64_t _errorCode = 0;
};

}  // namespace tessaly::awards
