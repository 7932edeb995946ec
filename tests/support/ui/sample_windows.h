#pragma once

#include <memory>
#include <string>
#include <vector>

#include "support/ui/ui_test.h"
#include "ui/popups/toast_controller.h"
#include "ui/popups/zor_popup_data.h"
#include "ui/windows/abstract_window_view_controller.h"

namespace tessaly::test {

/// A window that notes what it is told, and whose own animations take a moment.
class SampleWindowBase : public ui::AbstractWindowViewController,
                         public ui::IShowAnimation,
                         public ui::IHideAnimation,
                         public ui::IOpen<int> {
 public:
  static constexpr float kAnimationSeconds = 0.1f;

  /// The calls of all sample windows, such as "A Hide animated".
  static std::vector<std::string>& Calls();

  int value = 0;

  void Open(int opened) override { value = opened; }
  base::Ref<ui::SafeAreaBase> SafeArea() const override { return GetNode().GetComponentInChildren<ui::SafeAreaBase>(); }
  void Show(bool playAnimation, base::Action onComplete) override;
  void Hide(bool beforePopup, bool playAnimation, base::Action onComplete) override;
  void PlayShow(base::Action showLogic, base::Action onComplete) override;
  void PlayHide(base::Action hideLogic, base::Action onComplete) override;

 private:
  void OnSubscribe() override { Note("Subscribe"); }
  void OnUnsubscribe() override { Note("Unsubscribe"); }
  void Note(const std::string& call) const { Calls().push_back(ScreenId() + " " + call); }
};

template <char Name, bool OneOff = false>
class SampleWindow final : public SampleWindowBase {
 public:
  std::string ScreenId() const override { return {Name}; }
  bool IsOneOff() const override { return OneOff; }
};

using WindowA = SampleWindow<'A'>;
using WindowB = SampleWindow<'B'>;
using WindowC = SampleWindow<'C', true>;
using ModalM = SampleWindow<'M'>;
using ModalN = SampleWindow<'N'>;

/// The sample windows in a catalog of their own, with the showcase's texts for a popup and a toast.
class SampleWindowsTest : public UiTest {
 public:
  /// Makes the manager, so it comes after `UseTablet`. Opens `WindowA` and forgets the calls.
  WindowA& Start();
  const ui::CatalogRef& SampleCatalog() const { return _samples; }

  static ui::ZorPopupData SamplePopup(base::Action yes, base::Action no);
  ui::ToastController& AddSampleToast(base::Action onClose);

 private:
  ui::CatalogRef _samples;
};

}  // namespace tessaly::test
