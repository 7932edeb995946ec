/*
 * Reads the network and UI settings from named fields and builds the backend addresses.
 * `ConfigUrl` and `CdnUrl` both let `Pick` choose among three stored addresses and then pass the
 * choice to `BackendAddress::Resolve`.
 */
#include "events/framework/settings/event_core_settings_network.h"

#include "base/fields.h"
#include "net/http/backend_address.h"

namespace tessaly::events {

void EventCoreSettingsNetworkScriptable::Describe(base::Fields& fields) {
  fields.Optional("target", _target);
  fields.Optional("timeoutConfig", _timeoutConfig);
  fields.Optional("timeoutPackage", _timeoutPackage);
  fields.Optional("configUrlRelease", _configUrlRelease);
  fields.Optional("cdnUrlRelease", _cdnUrlRelease);
  fields.Optional("configUrlDevelop", _configUrlDevelop);
  fields.Optional("cdnUrlDevelop", _cdnUrlDevelop);
  fields.Optional("configUrlStage", _configUrlStage);
  fields.Optional("cdnUrlStage", _cdnUrlStage);
}

// Returns a reference to one of its arguments, so they must outlive the result; the callers pass
// members. The choice follows the virtual `Target()`, so an override switches both addresses
// together, and a value outside the enum falls through to release.
const std::string& EventCoreSettingsNetworkScriptable::Pick(const std::string& release, const std::string& develop,
                                                            const std::string& stage) const {
  switch (Target()) {
    case EventsCoreTarget::Stage:
      return stage;
    case EventsCoreTarget::Develop:
      return develop;
    case EventsCoreTarget::Release:
      break;
  }
  return release;
}

std::string EventCoreSettingsNetworkScriptable::ConfigUrl() const {
  // Resolved on each call and not when the fields are read, because the stored text may hold a
  // placeholder whose value is known only at launch.
  return net::BackendAddress::Resolve(Pick(_configUrlRelease, _configUrlDevelop, _configUrlStage));
}

std::string EventCoreSettingsNetworkScriptable::CdnUrl() const {
  return net::BackendAddress::Resolve(Pick(_cdnUrlRelease, _cdnUrlDevelop, _cdnUrlStage));
}

void EventCoreSettingsUiScriptable::Describe(base::Fields& fields) {
  fields.Optional("isOverrideSorting", _isOverrideSorting);
  fields.Optional("sortingIndex", _sortingIndex);
  fields.Optional("isOverrideParticlesSortingLayer", _isOverrideParticlesSortingLayer);
  fields.Optional("particlesSortingLayer", _particlesSortingLayer);
}

}  // namespace tessaly::events
