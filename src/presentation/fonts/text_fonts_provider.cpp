/*
 * Picks the fonts of a group, putting a download above the package, and passes the external
 * provider's download event on to its own listeners.
 */
#include "presentation/fonts/text_fonts_provider.h"

namespace tessaly::presentation {

void TextFontsProvider::Initialize() {
  _providerExternal->FontDownloaded.Subscribe(this, [this](const FontGroup& group) { FontsUpdated.Raise(group); });
}

bool TextFontsProvider::IsSameFonts(std::string_view code1, std::string_view code2) const {
  if (code1.empty()) return false;
  const FontGroup group = SelectFontFileMeta(code1);
  // Two different codes without a group do not count as the same, although both lookups give null.
  return code1 == code2 || (group && group == SelectFontFileMeta(code2));
}

base::Ref<TextFontFile> TextFontsProvider::GetFontFile(const FontGroup& group) {
  if (!group) return nullptr;
  if (IsExternal(group) && _providerExternal->IsFontDownloaded(group)) {
    if (const base::Ref<TextFontFile> downloaded = _providerExternal->GetFontFile(group)) return downloaded;
  }
  // Also reached when a cached bundle turns out to be unreadable, so the group falls back to its
  // packaged fonts.
  return group->FontFileReference.Get();
}

}  // namespace tessaly::presentation
