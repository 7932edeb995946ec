#pragma once

#include <optional>

#include "support/platform/platform_test.h"
#include "support/presentation/texts.h"

namespace tessaly::test {

/// The built-in assets and the showcase, with the game's texts and fonts in the staged language, bound in `Context()`.
class PresentationTest : public PlatformTest {
 public:
  /// Mounts the bundles. A derived fixture's constructor can still register types and use any asset.
  PresentationTest();

  /// Starts the texts, unless that has been done. It must happen before the first localized label starts.
  void SetUp() override { GetTexts(); }
  /// Call it from a constructor to have a controller of a derived class.
  void StartTexts(std::shared_ptr<presentation::LocalizationController> controller);

  Texts& GetTexts();
  presentation::LocalizationController& Localization() { return *GetTexts().controller; }
  /// The text of a key as a label shows it on one line.
  std::string Shown(std::string_view key) { return Localization().ForDisplay(Localization().GetValueByKey(key)); }

 private:
  std::optional<Texts> _texts;
};

}  // namespace tessaly::test
