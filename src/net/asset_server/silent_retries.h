#pragma once

#include <map>

#include "net/asset_server/request_resource_model.h"

namespace tessaly::net::zgas {

struct Services;

/// Tries failed requests again, once after each of the link's delays. A series is known by its ids in their order.
class SilentRetries final : public base::Object {
 public:
  using Sender = std::function<void(RequestResourceModel)>;

  SilentRetries(std::shared_ptr<Services> services, Sender send)
      : _services(std::move(services)), _send(std::move(send)) {}

  /// Starts a series for `ids` of `failed`, in place of any other for them; unless `failed` is itself a retry.
  void StartRequestSilentRetries(const RequestResourceModel& failed, const ResourceIds& ids);
  void StopRetries(const ResourceIds& ids);

 private:
  engine::Routine SilentRequestingResource(RequestResourceModel attempt);

  std::shared_ptr<Services> _services;
  Sender _send;
  std::map<std::string, engine::RoutineHandle> _retriesRoutines;
};

}  // namespace tessaly::net::zgas
