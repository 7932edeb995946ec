/*
 * Describes a file by given values or by those of another file, and creates its asset on first
 * use.
 */
#include "presentation/localization/files/simple_files.h"

namespace tessaly::presentation {

SimpleLocalizationTextFile::SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider,
                                                       Description description)
    : _description(std::move(description)), _provider(std::move(provider)) {}

// Copies the model's description once, so later changes to the model do not show. The contents
// come from the provider, not from the model.
SimpleLocalizationTextFile::SimpleLocalizationTextFile(std::shared_ptr<ITextFileProvider> provider,
                                                       const ILocalizationFile& model)
    : _description{model.Languages(), model.LanguageCode(), model.LanguageCodeFull(), model.LanguageCodes(),
                   model.IsArabic(),  model.IsDefault(),    model.FileCode()},
      _provider(std::move(provider)) {}

base::Ref<engine::TextAsset> SimpleLocalizationTextFile::File() {
  // The provider is used unchecked, so it must not be null.
  if (!_asset) _asset = engine::CreateAsset<engine::TextAsset>(_provider->GetTextFileString());
  return _asset;
}

}  // namespace tessaly::presentation
