#include "net/asset_server/silent_retries.h"

#include "base/strings.h"
#include "net/asset_server/services.h"

namespace tessaly::net::zgas {
namespace {

std::string KeyOf(const ResourceIds& ids) {
  return base::Join(ids, "_");
}

}  // namespace

void SilentRetries::StartRequestSilentRetries(const RequestResourceModel& failed, const ResourceIds& ids) {
  if (failed.IsSilent || ids.empty()) return;
  StopRetries(ids);
  RequestResourceModel attempt{
      .ResourcesId = ids, .OnSuccess = failed.OnRetrySuccess, .Priority = failed.Priority, .IsSilent = true};
  for (const std::string& id : failed.Lacking) {
    if (Contains(ids, id)) attempt.Lacking.push_back(id);
  }
  _retriesRoutines[KeyOf(ids)] = _services->Helper->StartRoutine(SilentRequestingResource(std::move(attempt)));
}

void SilentRetries::StopRetries(const ResourceIds& ids) {
  if (const auto series = _retriesRoutines.extract(KeyOf(ids))) series.mapped().Stop();
}

engine::Routine SilentRetries::SilentRequestingResource(RequestResourceModel attempt) {
  const std::vector<int> delays = _services->Link->GetRequestDelays().value();
  for (const int delay : delays) {
    co_await engine::Seconds(delay);
    const auto hasEnded = std::make_shared<bool>(false);
    attempt.OnEnded = [hasEnded] { *hasEnded = true; };
    _send(attempt);
    while (!*hasEnded) co_await engine::NextFrame();
  }
  StopRetries(attempt.ResourcesId);
}

}  // namespace tessaly::net::zgas
