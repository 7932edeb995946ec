// Device utilities: languages, the launch link and the install date.

#include <cctype>

#include "base/json.h"
#include "base/strings.h"
#include "desktop/plugins/common/ignored_calls.h"
#include "desktop/plugins/common/installation.h"
#include "desktop/plugins/common/messenger.h"
#include "desktop/plugins/plugins.h"
#include "engine/device/device.h"
#include "engine/native/native_classes.h"
#include "engine/scene/application.h"

namespace tessaly::desktop {
namespace {

/// After its code, the parts of a tag such as "zh-Hant-TW" are told apart by their shape.
base::Value DescribeLanguage(const std::string& tag) {
  const std::vector<std::string> parts = base::SplitAny(tag, "-_");
  // All four keys are always present: "en" gives the code "en" and three empty texts.
  base::Value language =
      base::Value::Map{{"Code", base::ToLowerAscii(parts.front())}, {"Country", ""}, {"Variant", ""}, {"Script", ""}};
  for (std::size_t index = 1; index < parts.size(); ++index) {
    const std::string& part = parts[index];
    // Short parts are countries, by letters or by number: "TW" and "419" both end up here. A
    // second part of the same kind replaces the first.
    if (part.size() < 4) {
      language.Set("Country", base::ToUpperAscii(part));
    } else {
      // "Hant" is a script, while "1996" starts with a digit and "valencia" is longer than four,
      // so both are variants. The cast matters because isalpha is undefined for a negative char.
      const bool isScript = part.size() == 4 && std::isalpha(static_cast<unsigned char>(part.front()));
      language.Set(isScript ? "Script" : "Variant", part);
    }
  }
  return language;
}

// Keeps the order in which the device lists its languages; with none, the list is empty but still
// there.
std::string PreferredLanguages() {
  base::Value::List languages;
  for (const std::string& tag : engine::Device::Languages()) languages.push_back(DescribeLanguage(tag));
  return base::ToJson(base::Value::Map{{"Languages", std::move(languages)}});
}

}  // namespace

void InstallUtilsPlugin(std::string link) {
  const auto plugin = engine::RegisterNativeClass("com.zorvane.wrappers.ZorUtils");
  plugin->Define("GetPreferredLanguages", &PreferredLanguages);
  plugin->Define("GetInstallDate", [] { return engine::System<Installation>().InstallDate(); });
  plugin->Define("GetIsDarkMode", [] { return false; });
  plugin->Define("GetDeviceScale", [] { return engine::Device::Profile().scale; });
  IgnoreCalls(*plugin, {"SetStatusBarStyle"});
  // Refused without a prompt, and the refusal arrives as a message, not as the result of the call.
  plugin->Define("RequestNotificationPermission", [] {
    SendMessage("ZPermissionRequestResult", R"({"permission":"android.permission.POST_NOTIFICATIONS","result":false})");
  });

  // Shared by the two closures below, so that clearing it in one is seen by the other. With a copy
  // in each, GetDeeplink would go on returning the link after ResetDeeplink.
  const auto pendingLink = std::make_shared<std::string>(std::move(link));
  // An empty JSON object even when there is a link, which is served by GetDeeplink alone.
  plugin->Define("GetLaunchParameters", [] { return "{}"; });
  plugin->Define("GetDeeplink", [pendingLink] { return *pendingLink; });
  plugin->Define("ResetDeeplink", [pendingLink] { pendingLink->clear(); });
}

}  // namespace tessaly::desktop
