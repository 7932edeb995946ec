#pragma once

#include "engine/drawing/graphic.h"
#include "presentation/themes/theme_manager.h"

namespace tessaly::ui {

/// Rewrites the vertices of the graphic on its node while it is enabled.
class MeshEffect : public engine::Component, public engine::IMeshModifier {
 public:
  /// Has the graphic built again, after the effect's data has changed.
  void SetDirty();

 protected:
  void OnEnable() override { SetDirty(); }
  void OnDisable() override { SetDirty(); }
};

/// Makes an effect follow the theme from its creation on. With `manualInitialize`, its owner calls `UpdateData`.
template <class Effect>
class ThemedEffect : public Effect {
 public:
  bool ManualInitialize = false;

  void Describe(base::Fields& fields) override { fields.Optional("manualInitialize", ManualInitialize); }

  /// Takes the colours anew, unless that has been done for the current theme.
  void UpdateData() {
    const int theme = presentation::ThemeManager::ThemeStatic();
    if (std::exchange(_theme, theme) != theme) this->SetDirty();
  }

 protected:
  void OnCreate() override {
    if (ManualInitialize) return;
    presentation::ThemeManager::OnThemeChanged().Subscribe(this, &ThemedEffect::UpdateData);
    UpdateData();
  }

 private:
  int _theme = -1;
};

}  // namespace tessaly::ui
