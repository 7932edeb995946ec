#pragma once

#include "presentation/fonts/text_fonts_provider_external.h"

namespace tessaly::presentation {

/// Gives the best fonts that a group has at the moment: the downloaded ones, else the packaged ones.
class TextFontsProvider : public base::Object {
 public:
  /// That group's download has arrived.
  base::Event<const FontGroup&> FontsUpdated;

  TextFontsProvider(std::vector<FontGroup> fontsMetas, std::shared_ptr<TextFontsProviderExternal> providerExternal)
      : _providerExternal(std::move(providerExternal)), _fontsMetas(std::move(fontsMetas)) {}

  void Initialize();

  FontGroup SelectFontFileMeta(std::string_view code) const { return FindFontGroup(_fontsMetas, code); }
  /// False for an empty `code1`.
  bool IsSameFonts(std::string_view code1, std::string_view code2) const;
  static bool IsExternal(const FontGroup& group) { return group && !group->isDynamic; }

  /// Starts the download of a group that lacks it. Empty without a group, or when the group has no fonts yet.
  base::Ref<TextFontFile> GetFontFile(const FontGroup& group);
  void UnloadFont(const FontGroup& group) { _providerExternal->UnloadFont(group); }

 private:
  std::shared_ptr<TextFontsProviderExternal> _providerExternal;
  std::vector<FontGroup> _fontsMetas;
};

}  // namespace tessaly::presentation
