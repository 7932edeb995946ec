#pragma once

#include "net/http/server_settings.h"

namespace tessaly::net {

/// The address, time-outs and retry delays of the asset server.
class ZGASServerLink final : public BaseServerLink {
 public:
  static constexpr std::string_view ModuleNameConst = "ZGAS";

  ZGASServerLink() { Reset(); }

  void Describe(base::Fields& fields) override;
  /// Restores the default delays.
  void Reset() { _requestDelays = {30, 60, 120, 240, 300}; }

  std::string ModuleName() const override { return std::string(ModuleNameConst); }
  /// Ends with a slash. "{backend}" has been replaced; see `BackendAddress`.
  std::string GetLink() const override;
  void SetLink(std::string link) { _link = std::move(link); }

  /// Bounds each request, the wait for a request slot, and the reading of a cached file.
  int GetTimeout() const override { return _timeOut; }
  void SetTimeout(int seconds) { _timeOut = seconds; }

  std::optional<std::vector<int>> GetRequestDelays() const override { return _requestDelays; }

  float GetRequestStartedTimeOutSeconds() const { return _requestStartedTimeOutSeconds; }
  void SetRequestStartedTimeOutSeconds(float seconds) { _requestStartedTimeOutSeconds = seconds; }
  float GetRequestDoesntProgressTimeOutSeconds() const { return _requestDoesntProgressTimeOutSeconds; }
  void SetRequestDoesntProgressTimeOutSeconds(float seconds) { _requestDoesntProgressTimeOutSeconds = seconds; }

 private:
  void OnLoaded() override;

  int _timeOut = 0;
  std::vector<int> _requestDelays;
  float _requestStartedTimeOutSeconds = 5;
  float _requestDoesntProgressTimeOutSeconds = 10;
  std::string _link = "{backend}/assets/api/v2/";
};

}  // namespace tessaly::net
