#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/asset.h"
#include "presentation/localization/providers/localization_providers.h"

namespace tessaly::presentation {

struct SeparatorInfo {
  SeparatorType type = SeparatorType::NumberGroupSeparator;
  std::string separator;

  void Describe(base::Fields& fields);
};

struct CultureInfoData {
  std::vector<std::string> languageCodes;
  std::vector<SeparatorInfo> separators;

  void Describe(base::Fields& fields);
  /// All the codes, joined by ",".
  std::string LanguageCode() const;
};

/// The number separators of the languages that differ from English.
class CultureInfoConfig final : public engine::DataAsset {
 public:
  std::vector<CultureInfoData> CulturesInfo;

  void Describe(base::Fields& fields) override;
  /// From the first entry that lists the code and has such a separator; empty when there is none.
  std::string FindSeparator(std::string_view code, SeparatorType type) const;
};

}  // namespace tessaly::presentation
