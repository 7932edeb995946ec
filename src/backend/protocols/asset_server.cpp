// The asset server and its one CDN; net/asset_server/protocol.h has the client's side. A resource is a served file of
// the folder "assets", and its id is that file's name.

#include "backend/backend.h"
#include "backend/failure_switches.h"
#include "base/json.h"

namespace tessaly::backend {
namespace {

using base::Value;

constexpr std::string_view kFolder = "assets";
constexpr int kExpirationSeconds = 7 * 24 * 60 * 60;

Reply ListCdns(const Site& site, const Request&) {
  const Value content = Value::Map{{"cdn", Value::List{site.address + "/assets/cdn"}}};
  return JsonReply(Value::Map{{"errors", Value::List()}, {"success", true}, {"content", content}});
}

Reply ListChangedResources(const Site& site, const Request& request) {
  const Value cachedETags = base::ParseJson(base::AsText(request.body));
  Value::List changed;
  for (const auto& [id, cachedETag] : cachedETags.AsMap()) {
    const std::string& known = cachedETag.AsText();
    const auto content = site.ReadServedFile(kFolder, id);
    const std::string etag = content ? site.ETagOf(*content) : "";
    // An unknown id is listed, since leaving it out would call it current. Its download ends in a 404.
    if (content && etag == known) continue;
    changed.push_back(Value::Map{
        {"resource_id", id}, {"etag", etag}, {"url", PercentEncode(id)}, {"expiration_time", kExpirationSeconds}});
  }
  return JsonReply(changed);
}

Reply ServeResource(const Site& site, const Request& request) {
  auto content = site.ReadServedFile(kFolder, request.rest);
  return content ? BytesReply(std::move(*content)) : StatusReply(404);
}

}  // namespace

void AddAssetServer(Backend& backend) {
  // Beside the served files, whose folder names resources alone.
  const FailureSwitches switches("asset-server");
  backend.Get("/assets/api/v2/coord", switches.Guard(ListCdns));
  backend.Post("/assets/api/v2/content", switches.Guard(ListChangedResources));
  backend.Get("/assets/cdn/*", switches.Guard(ServeResource));
}

}  // namespace tessaly::backend
