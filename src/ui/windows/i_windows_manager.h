#pragma once

#include <type_traits>
#include <utility>

#include "base/errors.h"
#include "base/event.h"
#include "core/di/type.h"
#include "ui/windows/window_contracts.h"

namespace tessaly::ui {

class UiSceneSettingsBase;

/// Opens, stacks and closes the windows of a scene. A call that answers with a window answers at once, before any
/// animation has ended, and with an empty reference when it was refused.
///
///     manager->Open<SettingsWindow>(std::make_shared<ModalWindowTransition>(Forward, New), /*isPopup=*/true);
///     manager->Open<ZorPopupController>(ZorPopupData(...), /*isPopup=*/true);
///     manager->Back();
class IWindowsManager : public core::IEngineOwned {
 public:
  /// A window is asked for, before anything of it is made.
  base::Event<const WindowType&> WindowOpening;
  /// A window became the top one.
  base::Event<IWindowController&> OpenWindow;
  /// A window was closed, covered by a full window, or unloaded.
  base::Event<IWindowController&> WindowClosed;
  base::Event<ZorScreenOrientation> OrientationChanged;

  virtual ~IWindowsManager() = default;

  virtual ZorScreenOrientation Orientation() const = 0;
  virtual bool IsTablet() const = 0;

  /// What the back key does in place of `Back`. It is cleared whenever the top window changes.
  virtual const base::Action& OnEscape() const = 0;
  virtual void SetOnEscape(base::Action handler) = 0;

  virtual WindowRef GetTop() const = 0;
  template <class T>
  bool IsOpened() const {
    return IsOpened(WindowType(typeid(T)));
  }

  /// A popup leaves the window beneath on screen, without input; any other window hides it.
  template <class T>
  base::Ref<T> Open(bool isPopup = false) {
    return Open<T>(TransitionPtr(), isPopup);
  }
  template <class T>
  base::Ref<T> Open(TransitionPtr transition, bool isPopup) {
    return Open(WindowType::Of<T>(), OpenRequest{isPopup, std::move(transition)}).template As<T>();
  }
  /// These two pass `value` to the window's `IOpen`, unless that window is the top one already.
  template <class T, class TData = typename T::OpenData>
  base::Ref<T> Open(std::type_identity_t<TData> value, bool isPopup) {
    return Open<T, TData>(std::move(value), TransitionPtr(), isPopup);
  }
  template <class T, class TData = typename T::OpenData>
  base::Ref<T> Open(std::type_identity_t<TData> value, TransitionPtr transition, bool isPopup) {
    const auto passData = [&value](IWindowController& window) {
      auto* receiver = dynamic_cast<IOpen<TData>*>(&window);
      if (!receiver) throw base::InvalidOperationError("This window need to inherited from IOpen<T> class for open");
      receiver->Open(std::move(value));
    };
    return Open(WindowType::Of<T>(), OpenRequest{isPopup, std::move(transition), passData}).template As<T>();
  }

  /// Closes the top window and answers with the one beneath. Refused while a move is running.
  virtual WindowRef Back(TransitionPtr transition = nullptr) = 0;
  /// Closes `count` windows, but never the bottom one.
  virtual WindowRef Back(int count, TransitionPtr transition) = 0;
  template <class T>
  base::Ref<T> BackToSelectWindow(TransitionPtr transition = nullptr) {
    return BackToSelectWindow(WindowType(typeid(T)), std::move(transition)).template As<T>();
  }
  /// Closes the window wherever it is in the stack; the top one only once a running move has ended.
  template <class T>
  bool Close(bool withOpenPrevious = true) {
    return Close(WindowType(typeid(T)), withOpenPrevious);
  }
  /// True when a window beneath became the top one.
  virtual bool CloseTopmost(bool withOpenPrevious) = 0;

  /// The instance of a view for the present orientation, made on first use.
  template <class T>
  base::Ref<T> GetView() {
    return dynamic_cast<T*>(GetView(WindowType(typeid(T))));
  }

  /// The catalog is asked after the others.
  virtual void AddUiSceneSettings(const base::Ref<UiSceneSettingsBase>& sceneSettingsBase) = 0;
  /// Also unloads the windows that came from it.
  virtual void RemoveSceneSettings(const base::Ref<UiSceneSettingsBase>& sceneSettingsBase) = 0;
  /// Destroys every window. The manager stays usable.
  virtual void Unload() = 0;

  // The forms above, for a type known only at run time.

  virtual bool IsOpened(const WindowType& type) const = 0;
  /// Throws `base::ArgumentError` for a type that is no window controller.
  virtual WindowRef Open(const WindowType& type, const OpenRequest& request) = 0;
  WindowRef Open(const WindowType& type, bool isPopup) { return Open(type, OpenRequest{isPopup}); }
  virtual WindowRef BackToSelectWindow(const WindowType& type, TransitionPtr transition) = 0;
  virtual bool Close(const WindowType& type, bool withOpenPrevious) = 0;
  virtual IWindowView* GetView(const WindowType& type) = 0;
};

}  // namespace tessaly::ui
