#pragma once

#include "ui/me_window/me_window_view.h"
#include "ui/windows/abstract_window_controller.h"

namespace tessaly::ui {

/// A settings-style window: a list of controls, and the content of the one that was pressed. A phone slides the content
/// in over the list; a tablet shows the two side by side. Its host says what is in the list.
class MeWindowController : public AbstractWindowController<MeWindowView>, public IOpen<MeWindowSettings> {
 public:
  void Open(MeWindowSettings settings) override;
  std::string ScreenId() const override;

  /// The element whose content is open or selected, if any.
  const base::Ref<MeWindowElementModel>& CurrentModel() const { return _currentModel; }
  /// For the notices of contents.
  base::Ref<ToastController> ToastInstance() { return _view->ToastInstance(); }
  /// Closes a phone's content, or else asks the host to leave.
  void Back();

 protected:
  void OnInit() override;
  void OnSubscribe() override;
  void OnUnsubscribe() override;
  void OnShow(bool playAnimation, base::Action onComplete) override;
  void OnHide(bool playAnimation, base::Action onComplete) override;
  void OnOrientationChanged(ZorScreenOrientation orientation) override;
  void OnUnload() override { _orientationRoutine.Stop(); }

 private:
  static constexpr std::string_view kDefaultScreenId = "me";

  // The list.
  void CreateNewElements();
  void RemoveDroppedElements();
  base::Ref<MeWindowElementModel> FindModel(const MeWindowElement& element) const;
  void ForEachControl(void (MeWindowControl::*step)()) const;
  void UpdateControlsLayout();
  void Relayout();
  void OnThemeChanged();

  // The content (me_window_content.cpp).
  void OnControlPressed(MeWindowElementModel& model);
  void OpenOnPhone(MeWindowElementModel& model);
  void SwitchOnTablet(MeWindowElementModel& model);
  void OpenOnTablet(MeWindowElementModel& model);
  void ContentBack();
  void OpenElementIfNeeded();
  void PutContentAway();
  /// False when the element has no content.
  bool MakeCurrent(MeWindowElementModel& model);
  void ShowContentHeader(const MeWindowElementSettingsBase& element);
  void PlaceContentPane();
  void SetContentSubscribed(bool isSubscribed);
  base::Ref<AbstractWindowContent> CurrentContent() const;

  std::shared_ptr<MeWindowGroupsController> _groupsController;
  std::shared_ptr<IMeWindowAppStateSender> _appStateSender;
  std::vector<TabBarButtonType> _tabBarButtons;
  bool _shouldReopenContent = false;
  std::string _screenId;
  MeWindowLayoutSettings _layoutSettings;
  MeWindowElementsSettings _settings;
  MeWindowModels _models;
  engine::RoutineHandle _orientationRoutine;

  base::Ref<MeWindowElementModel> _currentModel;
  bool _currentModelSubscribed = false;
  /// On a tablet, what opens once the current content has finished hiding.
  base::Ref<MeWindowElementModel> _nextModel;
};

}  // namespace tessaly::ui
