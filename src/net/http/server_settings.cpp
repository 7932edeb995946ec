/*
 * Finds a module's link by name and reads its address, time-out or retry delays. The getters of
 * `ServerSettingsScrObj` all go through `GetLinkObject`, which searches the list from the front on
 * each call. `ServerSettings` forwards to the one object that `Init` stored, and a later `Init`
 * replaces it.
 */
#include "net/http/server_settings.h"

namespace tessaly::net {
namespace {

base::Ref<ServerSettingsScrObj> registered;

}  // namespace

void ServerSettingsScrObj::Describe(base::Fields& fields) {
  fields.Optional("links", _links);
}

base::Ref<BaseServerLink> ServerSettingsScrObj::GetLinkObject(std::string_view moduleName) const {
  for (const auto& link : _links) {
    // Empty entries in the list are skipped.
    if (link && link->ModuleName() == moduleName) return link;
  }
  return nullptr;
}

std::optional<std::string> ServerSettingsScrObj::GetLink(std::string_view moduleName) const {
  const auto link = GetLinkObject(moduleName);
  return link ? std::optional(link->GetLink()) : std::nullopt;
}

int ServerSettingsScrObj::GetTimeout(std::string_view moduleName) const {
  const auto link = GetLinkObject(moduleName);
  return link ? link->GetTimeout() : -1;
}

std::optional<std::vector<int>> ServerSettingsScrObj::GetRequestDelays(std::string_view moduleName) const {
  const auto link = GetLinkObject(moduleName);
  // Gives none both for a missing link and for a link without delays.
  return link ? link->GetRequestDelays() : std::nullopt;
}

void ServerSettings::Init(base::Ref<ServerSettingsScrObj> instance) {
  registered = std::move(instance);
}

const ServerSettingsScrObj& ServerSettings::Instance() {
  if (!registered) throw base::InvalidOperationError("No server settings have been registered");
  return *registered;
}

}  // namespace tessaly::net
