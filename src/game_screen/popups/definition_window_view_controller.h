/*
 * Declares the window for a word's definition, which leaves its size to the scaler and its texts
 * to the scroll view.
 */
#pragma once

#include "game_screen/popups/definition_window_settings.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::ui {
class ZorButton;
}

namespace tessaly::game_screen {

class DefinitionWindowScaler;
class DefinitionWindowScrollView;

/// The popup that tells what a word means.
class DefinitionWindowViewController final : public ui::AbstractWindowViewController,
                                             public ui::IOpen<DefinitionWindowSettings> {
 public:
  void Describe(base::Fields& fields) override;
  // Also the screen name under which OnBack reports the button.
  std::string ScreenId() const override { return "word_definition_popup"; }
  void Open(DefinitionWindowSettings settings) override;

 private:
  void OnSubscribe() override;
  // Undoes both things that OnSubscribe set: the escape action and the button's listener.
  void OnUnsubscribe() override;
  void OnBack();

  base::Ref<ui::ZorButton> _buttonOk;
  base::Ref<DefinitionWindowScrollView> _scrollView;
  base::Ref<DefinitionWindowScaler> _scaler;
  // The source line, inactive for words with IsOxford set.
  base::Ref<engine::Node> _source;
};

}  // namespace tessaly::game_screen
