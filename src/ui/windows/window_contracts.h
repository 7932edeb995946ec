#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/screen/status_bar_style.h"
#include "ui/screen/orientation.h"
#include "ui/transitions/window_transition.h"
#include "ui/windows/window_type.h"

namespace tessaly::core {
class ILocalizationListener;
}

namespace tessaly::ui {

class IWindowsManager;
class SafeAreaBase;

/// What a window does to the engine's multi-touch switch while it takes input.
enum class ZorUiMultiTouch { Ignore, Enabled, Disabled };
TESSALY_ENUM_NAMES(ZorUiMultiTouch, Ignore, Enabled, Disabled)

/// The settings that a window's template gives it.
class IWindowTraits {
 public:
  virtual ~IWindowTraits() = default;

  virtual ZorUiMultiTouch MultiTouch() const = 0;
  /// Whether the system's status bar shows over the window.
  virtual bool IsStatusBar() const = 0;
  virtual core::StatusBarStyle StatusBar() const = 0;
  /// A one-off window is unloaded whenever it is closed, also by being covered.
  virtual bool IsOneOff() const = 0;
  virtual base::Ref<SafeAreaBase> SafeArea() const = 0;
};

/// The picture that a plain controller drives.
class IWindowView : public IWindowTraits {
 public:
  /// The orientations it is laid out for.
  virtual ZorScreenOrientation Orientation() const = 0;
  virtual void SetOrientation(ZorScreenOrientation orientation) = 0;

  virtual void Init() = 0;
  virtual void Show(bool playAnimation, base::Action onComplete) = 0;
  virtual void Hide(bool playAnimation, base::Action onComplete) = 0;
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  /// `callback` runs when the view is destroyed.
  virtual void SetFinalizeCallback(base::Action callback) = 0;
  virtual void Unload() = 0;
};

/// A window, as the manager and its stack see it. Point at one with `base::Ref`.
class IWindowController : public IWindowTraits {
 public:
  /// Kept for the window's callers; the manager reads neither.
  TransitionPtr DefaultOpenTransaction;
  TransitionPtr DefaultCloseTransaction;

  /// Whether it takes input.
  virtual bool IsSubscribed() const = 0;
  virtual bool IsShown() const = 0;
  virtual WindowType ViewType() const = 0;
  /// The screen's name in analytics.
  virtual std::string ScreenId() const = 0;

  /// Once, after creation. `view` is null for a window that is its own view; `localization` may be empty.
  virtual void Init(IWindowsManager& manager, IWindowView* view,
                    std::shared_ptr<core::ILocalizationListener> localization) = 0;
  /// The window's root.
  virtual base::Ref<engine::Node> GetView() const = 0;
  virtual void Subscribe() = 0;
  virtual void Unsubscribe() = 0;
  virtual void Show(bool playAnimation, base::Action onComplete) = 0;
  /// With `beforePopup` the window stays on screen.
  virtual void Hide(bool beforePopup, bool playAnimation, base::Action onComplete) = 0;
  virtual void Unload() = 0;
};

using WindowRef = base::Ref<IWindowController>;
using WindowEventHandler = std::function<void(IWindowController&)>;
using WindowEventStaticHandler = std::function<void(IWindowController&, IWindowsManager&)>;

/// Marks a controller that is a component of its own window's template.
class IWindowViewController {
 public:
  virtual ~IWindowViewController() = default;
};

/// A window that is opened with a value.
template <class TData>
class IOpen {
 public:
  using OpenData = TData;

  virtual ~IOpen() = default;
  /// Called before the window is pushed and shown.
  virtual void Open(TData value) = 0;
};

/// A component on a window's root that animates its coming.
class IShowAnimation {
 public:
  virtual ~IShowAnimation() = default;
  /// Calls `showLogic` at the moment the window is to become visible, and `onComplete` once at the end. Neither is
  /// empty.
  virtual void PlayShow(base::Action showLogic, base::Action onComplete) = 0;
};

/// A component on a window's root that animates its going.
class IHideAnimation {
 public:
  virtual ~IHideAnimation() = default;
  /// Calls `hideLogic` at the moment the window is to vanish, and `onComplete` once at the end. Neither is empty.
  virtual void PlayHide(base::Action hideLogic, base::Action onComplete) = 0;
};

/// Where the navigation stack gets its windows from.
class IControllersFactory {
 public:
  virtual ~IControllersFactory() = default;

  /// The one controller of this type, made on first use; empty, with a logged error, when it cannot be made.
  virtual WindowRef GetController(const WindowType& type) = 0;
  virtual void UnloadController(IWindowController& controller) = 0;

  template <class T>
  base::Ref<T> GetController() {
    return GetController(WindowType::Of<T>()).template As<T>();
  }
};

/// What a push needs beyond the window's type.
struct OpenRequest {
  bool isPopup = false;
  TransitionPtr transition{};
  /// Hands the window its value; empty when it is opened without one.
  WindowEventHandler passData{};
};

}  // namespace tessaly::ui
