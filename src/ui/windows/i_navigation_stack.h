#pragma once

#include "ui/windows/window_contracts.h"

namespace tessaly::ui {

/// The open windows, bottom first, and the moves between them. `IWindowsManager` describes each move.
class INavigationStack {
 public:
  WindowEventHandler WindowClosed;

  virtual ~INavigationStack() = default;

  /// Empty after a pop that did not reopen the window beneath, although lower windows remain.
  virtual WindowRef GetTop() const = 0;
  virtual bool IsOpened(const WindowType& type) const = 0;
  virtual bool IsTopPopup() const = 0;

  virtual WindowRef Push(const WindowType& type, const OpenRequest& request) = 0;
  virtual WindowRef BackToSelectedWindow(const WindowType& type, TransitionPtr transition) = 0;
  virtual WindowRef Pop(TransitionPtr transition, bool withOpenPrevious) = 0;
  virtual WindowRef Pop(int count, TransitionPtr transition) = 0;
  virtual bool Close(const WindowType& type, bool withOpenPrevious) = 0;
  virtual void CloseAll() = 0;
  virtual void Unload(IWindowController& controller) = 0;
  virtual void Unload() = 0;
};

}  // namespace tessaly::ui
