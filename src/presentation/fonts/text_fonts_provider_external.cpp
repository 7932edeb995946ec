/*
 * Turns a group's link into fonts: it looks for the file in the resource cache, requests a
 * download when the file is absent, and opens the bundle. A caller asks `IsFontDownloaded` first;
 * after `FontDownloaded` it asks again and then gets the file. Open bundles stay in
 * `_loadedBundles`, one per group, until `UnloadFont`.
 */
#include "presentation/fonts/text_fonts_provider_external.h"

#include "engine/assets/bundle.h"
#include "net/asset_server/resources_provider.h"
#include "presentation/localization/localization_analytics.h"

namespace tessaly::presentation {

bool TextFontsProviderExternal::IsFontDownloaded(const FontGroup& group) {
  if (!_resourcesProvider) return false;
  if (_resourcesProvider->IsResourceCached(group->ZgasLink)) return true;
  // The callbacks hold `group` by value, which keeps it alive for as long as they may still be
  // called.
  const auto onDownloaded =
      base::Guard(this, [this, group](const std::filesystem::path&) { FontDownloaded.Raise(group); });
  const auto onFailed = base::Guard(this, [this, group] { ReportDownloadFailed(*group); });
  _resourcesProvider->GetResourcePathAsync(group->ZgasLink, onDownloaded, onFailed, onDownloaded, /*priority=*/0);
  return false;
}

base::Ref<TextFontFile> TextFontsProviderExternal::GetFontFile(const FontGroup& group) {
  std::filesystem::path path;
  if (!_resourcesProvider || !_resourcesProvider->GetResourcePath(group->ZgasLink, path)) return nullptr;
  return LoadFont(group, path.string());
}

base::Ref<TextFontFile> TextFontsProviderExternal::LoadFont(const FontGroup& group, const std::string& path) {
  // Makes an empty entry when the group has none, so a failed open leaves a null bundle here for
  // `UnloadFont` to remove.
  std::shared_ptr<engine::Bundle>& bundle = _loadedBundles[group];
  if (!bundle) bundle = engine::Bundle::OpenFile(path);
  if (const base::Ref<TextFontFile> file = bundle ? bundle->LoadFirst<TextFontFile>() : nullptr) return file;
  // Erases the entry that `bundle` refers to, so that reference must not be used below.
  UnloadFont(group);
  _resourcesProvider->InvalidateResource(group->ZgasLink);
  ReportUnreadable(*group, path);
  return nullptr;
}

void TextFontsProviderExternal::UnloadFont(const FontGroup& group) {
  const auto held = _loadedBundles.extract(group);
  // `held` is empty for a group with no entry, as on the first language change, when the group
  // itself is null.
  if (held && held.mapped()) held.mapped()->Unload(engine::Taken::Destroy);
}

void TextFontsProviderExternal::ReportUnreadable(const TextFontFileMeta& group, const std::string& /*path*/) {
  LocalizationAnalytics::SendHandledException("TextFontsProviderExternal",
                                              LocalizationAnalytics::ExceptionReason::parse_error,
                                              "Can't parse font bundle with ZGAS id: " + group.ZgasLink);
}

}  // namespace tessaly::presentation
