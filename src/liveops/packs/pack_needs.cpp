#include "liveops/packs/pack_needs.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/enum_names.h"
#include "base/json.h"
#include "engine/assets/bundle_format.h"
#include "liveops/model/pack_id.h"
#include "liveops/packs/level_pack_needs.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::liveops {
namespace {

/// A data asset that a screen of the event reads as the first of its type, and the kinds of pack that must have it.
struct FirstOfType {
  std::string_view type;
  std::set<LiveOpsResourceType> requiredIn;
};

const FirstOfType kFirstOfType[] = {
    {"LiveOpsBannerData", {LiveOpsResourceType::Banner}},
    {"LocalizationTextFiles", {LiveOpsResourceType::Banner, LiveOpsResourceType::Localization}},
    {"LiveOpsBundleData", {LiveOpsResourceType::ResourcePack}},
    {"LiveOpsTutorialPages", {}},
    {"LiveOpsRewardPopupPagesScriptable", {}},
    {"LiveOpsFinishPopupItemsScriptable", {}},
};

/// The module's own keys that a pack's texts give while they are the event's texts: the localization pack all of them;
/// the banner pack, before it comes, the title and the countdown's units of the banner.
std::vector<LiveOpsLKeys> KeysOf(LiveOpsResourceType kind) {
  using enum LiveOpsLKeys;
  switch (kind) {
    case LiveOpsResourceType::Localization:
      return base::EnumValues<LiveOpsLKeys>();
    case LiveOpsResourceType::Banner:
      return {liveops_title, liveops_active_timer_d, liveops_active_timer_h, liveops_active_timer_m,
              liveops_active_timer_s};
    default:
      return {};
  }
}

std::optional<LiveOpsResourceType> KindOf(std::string_view name) {
  for (const auto kind : {LiveOpsResourceType::ResourcePack, LiveOpsResourceType::LevelsPack,
                          LiveOpsResourceType::Localization, LiveOpsResourceType::Banner}) {
    if (name.starts_with(std::string(base::EnumName(kind)) + "/")) return kind;
  }
  return std::nullopt;
}

/// The fields of a data asset's contents.
std::optional<base::Value> FieldsOf(std::string_view contents) {
  std::optional<base::Value> asset = base::TryParseJson(contents);
  if (!asset || !asset->IsMap()) return std::nullopt;
  if (const base::Value* fields = asset->Find("fields"); fields && fields->IsMap()) return *fields;
  return std::nullopt;
}

/// A text field of `fields`, or none.
std::optional<std::string> TextField(const base::Value& fields, std::string_view name) {
  const base::Value* value = fields.Find(name);
  return value && value->IsText() && !value->AsText().empty() ? std::optional(value->AsText()) : std::nullopt;
}

/// The settings of every theme that the data asset lists, which a screen reads by name in that theme.
void AddThemeSettings(const base::Value& fields, net::PackageNeeds& named) {
  const base::Value* themes = fields.Find("themeSettings");
  if (!themes || !themes->IsList()) return;
  for (const base::Value& theme : themes->AsList()) {
    if (!theme.IsMap()) continue;
    if (std::optional<std::string> path = TextField(theme, "ThemePath")) named.push_back({.name = std::move(*path)});
  }
}

/// What the contents of a data asset of `type` name: the banner's view on this device, the themes' settings.
std::function<net::PackageNeeds(std::string_view)> NamedBy(std::string_view type, bool isTablet) {
  return [type, isTablet](std::string_view contents) {
    net::PackageNeeds named;
    const std::optional<base::Value> fields = FieldsOf(contents);
    if (!fields) return named;
    if (type == "LiveOpsBannerData") {
      if (std::optional<std::string> view = TextField(*fields, isTablet ? "bannerTablet" : "bannerPhone")) {
        named.push_back({.name = std::move(*view)});
      }
    }
    AddThemeSettings(*fields, named);
    return named;
  };
}

/// The name of the first data asset of each type that the bundle has, in the order in which a read takes them.
std::map<std::string, std::string, std::less<>> FirstAssetsOfTypes(const std::filesystem::path& file) {
  std::map<std::string, std::string, std::less<>> first;
  try {
    const std::unique_ptr<engine::AssetSource> source = engine::ReadBundleFile(file);
    if (!source) return first;
    for (const auto& [name, kind] : source->Assets()) {
      if (kind != engine::AssetKind::Data) continue;
      const base::Value description = source->ReadDescription(name);
      const base::Value* type = description.IsMap() ? description.Find("type") : nullptr;
      if (type && type->IsText()) first.emplace(type->AsText(), name);
    }
  } catch (...) {
    // A bundle that does not read states only what its kind cannot do without, which it then lacks.
  }
  return first;
}

}  // namespace

std::string FirstOfTypeName(std::string_view type) {
  return "the first " + std::string(type);
}

net::PackageNeeds LiveOpsPackNeeds(const std::filesystem::path& file, std::string_view name, const PackReadsOn& on) {
  const std::optional<LiveOpsResourceType> kind = KindOf(name);
  if (!kind) return {};
  if (*kind == LiveOpsResourceType::LevelsPack) return LevelPackNeeds(on.withPreviews);
  const auto first = FirstAssetsOfTypes(file);
  net::PackageNeeds needs;
  for (const auto& [type, requiredIn] : kFirstOfType) {
    const auto found = first.find(type);
    if (found == first.end() && !requiredIn.contains(*kind)) continue;
    needs.push_back(
        {.name = found == first.end() ? FirstOfTypeName(type) : found->second, .names = NamedBy(type, on.isTablet)});
  }
  net::TextKeys keys;
  for (const LiveOpsLKeys key : KeysOf(*kind)) keys.emplace(base::EnumName(key));
  if (*kind == LiveOpsResourceType::Banner) keys.merge(net::KeysNamedIn(file, kLiveOpsTextKeys));
  if (*kind == LiveOpsResourceType::Localization) {
    for (const std::filesystem::path& namer : on.textsNamedBy) keys.merge(net::KeysNamedIn(namer, kLiveOpsTextKeys));
  }
  for (const std::string& key : keys) needs.push_back({.name = key, .kind = net::NeedKind::TextKey});
  return needs;
}

}  // namespace tessaly::liveops
