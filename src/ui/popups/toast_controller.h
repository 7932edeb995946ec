#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace tessaly::engine {
class Button;
class CanvasGroup;
class Graphic;
class Label;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// What a toast says, in texts that are translated and shaped already, and how it looks.
struct ToastControllerSettings {
  ToastControllerSettings() = default;
  /// With `overrideColors` the colours are the current theme's; without, the template's.
  ToastControllerSettings(std::string titleText, std::string descriptionText, base::Action onClickEvent,
                          bool overrideColors);
  ToastControllerSettings(std::string titleText, std::string descriptionText, base::Action onClickEvent,
                          engine::Color backgroundColor, engine::Color backgroundIconColor,
                          engine::Color iconOfflineColor, engine::Color titleColor, engine::Color descriptionColor,
                          engine::Color closeButtonBackgroundColor, engine::Color closeButtonCrossIconColor);

  std::string TitleText;
  std::string DescriptionText;
  /// Run by the close button, which does not hide the toast itself.
  base::Action OnClickEvent;
  bool OverrideColors = false;
  engine::Color BackgroundColor;
  engine::Color BackgroundIconColor;
  engine::Color IconOfflineColor;
  engine::Color TitleColor;
  engine::Color DescriptionColor;
  engine::Color CloseButtonBackgroundColor;
  engine::Color CloseButtonCrossIconColor;
};

/// A notice that slides down into place (the template "ui/popups/toast"). The window that owns it places it, calls
/// `OnInit` and the other hooks, and decides how long it stays.
class ToastController : public engine::Component {
 public:
  static constexpr float AnimationOffset = 142;
  static constexpr float Duration = 0.3f;

  void Describe(base::Fields& fields) override;

  engine::Node& Rect() const { return GetNode(); }

  /// Takes the present position as the resting one.
  virtual void OnInit(ToastControllerSettings settings);
  virtual void OnSubscribe();
  virtual void OnUnsubscribe();
  virtual void PlayShow(base::Action onComplete, bool needAnimation);
  virtual void PlayHide(base::Action onComplete, bool needAnimation);
  virtual void OnUnload();
  virtual void OnOrientationChanged();
  virtual void OnLanguageChange(std::string title, std::string description);

 protected:
  virtual void ConfigureColors();
  virtual void ConfigureText();
  virtual void ConfigureTextArabic();
  virtual void ConfigureLayoutWidth();
  virtual void ConfigureLayoutHeight();
  virtual void OnCloseClick();

  ToastControllerSettings Settings;
  engine::Curve EaseCurve;
  engine::Vec2 StartAnchoredPosition;

  base::Ref<engine::Graphic> _background, _iconOfflineBackground, _buttonCloseBackground, _iconOffline, _iconClose;
  base::Ref<engine::Label> _title, _description;
  base::Ref<engine::Button> _closeButton;
  base::Ref<engine::CanvasGroup> _canvasGroup;
  float _tabletContentWidth = 355;
  float _titleMinHeight = 22;
  float _minimalHeight = 90;
  float _spaceBeforeTexts = 12;
  float _spaceBetweenTexts = 4;
  float _spaceAfterTexts = 12;

 private:
  void LayOutTexts();
  void Rest(float alpha, base::Action onComplete);
  void Slide(engine::Vec2 position, float fromAlpha, float toAlpha, base::Action onComplete);

  engine::Tween _slide;
};

}  // namespace tessaly::ui
