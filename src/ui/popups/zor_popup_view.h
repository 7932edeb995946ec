#pragma once

#include "ui/popups/zor_popup_data.h"
#include "ui/windows/abstract_window_view.h"

namespace tessaly::engine {
class Button;
class Canvas;
class Label;
}  // namespace tessaly::engine

namespace tessaly::ui {

/// The panel of the generic popup: a title, a text, and one or two buttons.
class ZorPopupView final : public AbstractWindowView {
 public:
  void Describe(base::Fields& fields) override;

  const base::Ref<engine::Canvas>& RootCanvas() const { return _rootCanvas; }
  /// Shows the texts in the current language.
  void Present(const ZorPopupData& data);
  void SubscribeButtons(const ZorPopupData& data);

 private:
  void OnUnsubscribe() override;
  void ShowLogic(base::Action onComplete) override;
  void FixArabicLines();

  base::Ref<engine::Canvas> _rootCanvas;
  base::Ref<engine::Button> _button1, _button2;
  base::Ref<engine::Label> _title, _text, _button1Text, _button2Text;
  base::Ref<engine::Node> _button2Container;
  base::Ref<engine::Node> _parentRect;
  /// Has a size fitter, a layout element and a layout group.
  base::Ref<engine::Node> _contentRect;
  engine::RoutineHandle _lineFix;
};

}  // namespace tessaly::ui
