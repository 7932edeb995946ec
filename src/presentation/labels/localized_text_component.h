#pragma once

#include <memory>
#include <string_view>

#include "engine/scene/component.h"
#include "presentation/arabic/mirrored_layout.h"
#include "presentation/fonts/project_font_style.h"

namespace tessaly::presentation {

class LocalizationControllerBase;
class TextFontsControllerBase;

/// The domain of text keys, for `Fields::Key`.
inline constexpr std::string_view kTextKeys = "text";

/// Keeps the label beside it in step with the language and its fonts. To measure the label before its first frame,
/// call `EnsureStarted`.
class LocalizedTextComponent : public engine::Component {
 public:
  /// The text or the font was applied.
  base::Event<> Changed;
  /// Whether the style also sets the label's size and spacings.
  bool NeedUpdateFontStyleSettings = true;
  /// Whether mirroring also negates the anchored x position.
  bool NeedInversePosition = false;

  void Describe(base::Fields& fields) override;

  ProjectFontStyle FontStyle() const { return _fontStyle; }
  void SetFontStyle(ProjectFontStyle style);

 protected:
  void Start() override;
  void OnDestroy() override { Unsubscribe(); }

  /// Takes the controllers, and applies font and language.
  void Init();
  void Subscribe();
  void Unsubscribe();

  virtual base::Ref<engine::TextGraphic> FindTextField() const;
  /// These two set the members below, by default to the application's controllers.
  virtual void CreateLocalizationController();
  virtual void CreateFontsController();
  virtual void OnLanguageChange() {}
  virtual void OnTextComponentsUpdate() {}
  virtual void UpdateFonts();

  /// False when the style has no font.
  bool ApplyFont();
  void InvokeChanged() { Changed.Raise(); }
  bool IsArabic() const;
  /// Flips the label in Arabic, which undoes the flip of its window, and restores it otherwise.
  void MirrorForLanguage();

  std::shared_ptr<LocalizationControllerBase> _localizationController;
  std::shared_ptr<TextFontsControllerBase> _fontsController;
  /// Empty before the start.
  base::Ref<engine::TextGraphic> _textField;

 private:
  ProjectFontStyle _fontStyle = ProjectFontStyle::BodyDefault;
  MirroredLayout _layout;
};

}  // namespace tessaly::presentation
