#include "presentation/fonts/text_fonts_provider_external.h"

#include "engine/assets/bundle.h"
#include "presentation/localization/localization_analytics.h"

namespace tessaly::presentation {

bool TextFontsProviderExternal::IsFontDownloaded(const FontGroup& /*group*/) {
  // TODO: ask the asset server, once its client exists.
  return false;
}

base::Ref<TextFontFile> TextFontsProviderExternal::GetFontFile(const FontGroup& /*group*/) {
  return nullptr;
}

void TextFontsProviderExternal::UnloadFont(const FontGroup& group) {
  const auto held = _loadedBundles.extract(group);
  if (held && held.mapped()) held.mapped()->Unload(engine::Taken::Destroy);
}

void TextFontsProviderExternal::ReportUnreadable(const TextFontFileMeta& group, const std::string& /*path*/) {
  LocalizationAnalytics::SendHandledException("TextFontsProviderExternal",
                                              LocalizationAnalytics::ExceptionReason::parse_error,
                                              "Can't parse font bundle with ZGAS id: " + group.ZgasLink);
}

}  // namespace tessaly::presentation
