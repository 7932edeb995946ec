#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "ui/windows/i_navigation_stack.h"

namespace tessaly::ui {

/// Decides which window is shown, hidden, given input and closed, and in which order. It lives in a `shared_ptr`.
///
/// A move ends frames after it began, or inside the call, and every hook of a window may start another. So only the
/// latest move may give input, and an earlier one, when it ends, only tidies up what is no longer wanted on screen.
class NavigationStack final : public base::Object, public INavigationStack {
 public:
  explicit NavigationStack(base::Ref<IControllersFactory> factory) : _controllersFactory(std::move(factory)) {}

  WindowRef GetTop() const override { return _top && _top->controller ? _top->controller : nullptr; }
  bool IsOpened(const WindowType& type) const override { return static_cast<bool>(FindController(type)); }
  bool IsTopPopup() const override { return _top && _top->isPopup; }

  WindowRef Push(const WindowType& type, const OpenRequest& request) override;
  WindowRef BackToSelectedWindow(const WindowType& type, TransitionPtr transition) override;
  WindowRef Pop(TransitionPtr transition, bool withOpenPrevious) override;
  WindowRef Pop(int count, TransitionPtr transition) override;
  bool Close(const WindowType& type, bool withOpenPrevious) override;
  void CloseAll() override;
  void Unload(IWindowController& controller) override;
  void Unload() override;

 private:
  /// One place in the stack. A window may have several, and a one-off window has no controller while it is closed.
  struct NavigationObject {
    WindowRef controller;
    WindowType type;
    bool isPopup;
    /// Set by a `Close` that came during a move: whether it reopens the window beneath.
    std::optional<bool> pendingClose{};

    base::Object* Object() const { return base::AsObject(controller.Get()); }
  };
  using Entry = std::shared_ptr<NavigationObject>;

  struct Move {
    /// Empty for the first window.
    Entry from;
    Entry to;
    /// While set, the move ends with an animation that may belong to the old window.
    bool isLeaving = false;
  };
  using MovePtr = std::shared_ptr<Move>;

  // navigation_stack.cpp: the list.
  WindowRef FindController(const WindowType& type) const;
  WindowRef GetCurrentOrNew(Entry entry);
  /// Makes the entry at `index` the top, and closes those between it and the old top at once.
  MovePtr UnwindTo(std::size_t index);
  /// Takes an entry that is not the top out of the list, and closes its window.
  void Remove(Entry entry);
  void CarryOutPendingCloses();
  std::vector<Entry> TakeAll();
  void UnloadAtOnce(IWindowController& controller);

  // navigation_moves.cpp: what the windows are told.
  MovePtr BeginMove(Entry from, Entry to);
  void Return(const MovePtr& move, const TransitionPtr& transition);
  void PlayTransition(const MovePtr& move, const TransitionPtr& transition, bool keepsOld);
  void ShowOver(const MovePtr& move);
  void HideThenShow(const MovePtr& move, bool putsNewBeneath);
  void Uncover(const MovePtr& move);
  void ShowArriving(const MovePtr& move, bool playAnimation);
  void ShowBeneathPopups(const Entry& entry);
  void Finish(const MovePtr& move);
  /// Takes the window out of input and hides it with its animation.
  void Dismiss(const Entry& entry, base::Action onHidden);
  void CloseAtOnce(const Entry& entry);
  void CloseEntry(const Entry& entry);
  /// Ends the running move if it is leaving this type of window, whose animation has just died with it.
  void SkipLeaving(const WindowType& unloaded);
  void CloseUnlessOnScreen(const Entry& entry);
  /// Whether the window that `move` leaves must stay after all.
  bool IsWantedAgain(const MovePtr& move) const;
  /// The top entry, then all that only popups cover.
  std::vector<Entry> EntriesOnScreen() const;
  bool IsOnScreen(const WindowRef& controller) const;

  base::Ref<IControllersFactory> _controllersFactory;
  std::vector<Entry> _list;
  /// The last of the list, or none.
  Entry _top;
  /// The latest move, until it ends.
  MovePtr _move;
};

}  // namespace tessaly::ui
