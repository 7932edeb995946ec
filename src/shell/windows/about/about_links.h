#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace tessaly::shell {

/// Where the rows of the about window lead. Each is an address with a scheme, or the name of a page among the
/// streaming files.
class AboutLinks final : public engine::DataAsset {
 public:
  static constexpr char kAssetName[] = "shell/windows/about_links";

  std::string MoreGames;
  std::string Website;
  std::string SocialPage;
  std::string Terms;
  std::string PrivacyPolicy;
  std::string Licenses;

  void Describe(base::Fields& fields) override;

  /// Outside the application.
  static void Open(const std::string& link);
};

}  // namespace tessaly::shell
