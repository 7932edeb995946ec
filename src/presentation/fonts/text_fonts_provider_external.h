#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/event.h"
#include "presentation/fonts/font_settings.h"

namespace tessaly::engine {
class Bundle;
}

namespace tessaly::net {
class ResourcesProvider;
}

namespace tessaly::presentation {

/// Fetches the font bundles of downloadable groups from the asset server, and keeps them open.
class TextFontsProviderExternal : public base::Object {
 public:
  base::Event<const FontGroup&> FontDownloaded;

  /// Without `resourcesProvider` nothing is ever downloaded.
  explicit TextFontsProviderExternal(std::shared_ptr<net::ResourcesProvider> resourcesProvider)
      : _resourcesProvider(std::move(resourcesProvider)) {}

  /// A "no" starts the download.
  bool IsFontDownloaded(const FontGroup& group);
  /// Empty when the bundle is not in the cache. One without fonts is reported and dropped from the cache.
  base::Ref<TextFontFile> GetFontFile(const FontGroup& group);
  /// Destroys the fonts that were taken from the group's bundle.
  void UnloadFont(const FontGroup& group);

 protected:
  virtual void ReportUnreadable(const TextFontFileMeta& group, const std::string& path);
  virtual void ReportDownloadFailed(const TextFontFileMeta& /*group*/) {}

 private:
  base::Ref<TextFontFile> LoadFont(const FontGroup& group, const std::string& path);

  std::shared_ptr<net::ResourcesProvider> _resourcesProvider;
  std::map<FontGroup, std::shared_ptr<engine::Bundle>> _loadedBundles;
};

}  // namespace tessaly::presentation
