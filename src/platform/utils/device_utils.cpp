/*
 * Builds the older text codes of the preferred languages, in the device's order.
 */
#include "platform/utils/device_utils.h"

namespace tessaly::platform {

std::vector<std::string> GetPreferredLanguages(const IZorUtils& utils) {
  std::vector<std::string> codes;
  for (const Language& language : utils.GetDevicePreferredLanguages()) {
    // An empty part still leaves its separator: "zh" with no country and script "Hans" gives
    // "zh__Hans".
    codes.push_back(language.Code + '_' + language.Country + '_' + language.Script);
  }
  return codes;
}

std::string GetLocalizationCode(const IZorUtils& utils) {
  const std::vector<std::string> codes = GetPreferredLanguages(utils);
  return codes.empty() ? std::string() : codes.front();
}

}  // namespace tessaly::platform
