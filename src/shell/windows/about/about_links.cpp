/*
 * Reads the about window's targets from the asset's fields and opens the one it is given.
 */
#include "shell/windows/about/about_links.h"

#include "base/fields.h"
#include "base/strings.h"
#include "engine/device/device.h"
#include "engine/device/shipped_page.h"

namespace tessaly::shell {

void AboutLinks::Describe(base::Fields& fields) {
  fields.Required("moreGames", MoreGames);
  fields.Required("website", Website);
  fields.Required("socialPage", SocialPage);
  fields.Required("terms", Terms);
  fields.Required("privacyPolicy", PrivacyPolicy);
  fields.Required("licenses", Licenses);
}

void AboutLinks::Open(const std::string& link) {
  // A colon anywhere marks an address: text with `mailto:` goes to `OpenUrl`, while `terms.html`
  // goes to `OpenShippedPage`.
  base::Contains(link, ":") ? engine::Device::OpenUrl(link) : engine::Device::OpenShippedPage(link);
}

}  // namespace tessaly::shell
