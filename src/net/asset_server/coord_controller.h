#pragma once

#include <string>
#include <vector>

#include "base/event.h"
#include "engine/scene/routine.h"
#include "net/http/web_request.h"

namespace tessaly::net::zgas {

struct Services;

/// Keeps the list of CDN base addresses. It starts with the cached list, and asks the coordinator, with growing
/// pauses, until that has given a new one.
class CoordController final : public base::Object {
 public:
  /// The coordinator has given a list that is not empty.
  base::Event<> OnCDNsUpdated;

  explicit CoordController(std::shared_ptr<Services> services);

  const std::vector<std::string>& CDNs() const { return _cdns; }
  bool HasCDNs() const { return !_cdns.empty(); }

  /// Asks now, unless a request is in flight, and starts the pauses over.
  void ResetRequestCoordCooldown();
  /// The same, after dropping the list.
  void RefreshCDNs();

 private:
  void RequestCdns();
  void RequestCoordUntilGot();
  void HandleAnswer(const WebRequestResponse& response);
  void ReadAnswer(const std::string& text);
  engine::Routine CoolDown();
  std::string CoordUrl() const;

  std::shared_ptr<Services> _services;
  std::vector<std::string> _cdns;
  bool _isRequestInFlight = false;
  engine::RoutineHandle _requestCoordCooldown;
  std::size_t _requestCoordCooldownIndex = 0;
};

}  // namespace tessaly::net::zgas
