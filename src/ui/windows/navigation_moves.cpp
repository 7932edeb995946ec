/*
 * Turns changes of the stack into calls on windows: input off, hide, close, show, input on.
 * BeginMove records the old and new entry as the latest move, one of the show or hide routines
 * plays it, and Finish clears _move and gives input to the top. Callbacks keep their own move and
 * compare it with _move, because a window's hooks may have begun a newer one meanwhile. A
 * superseded move gives no input and only tidies up.
 */
#include "ui/windows/navigation_stack.h"

#include <algorithm>
#include <ranges>

#include "engine/scene/node.h"

namespace tessaly::ui {

NavigationStack::MovePtr NavigationStack::BeginMove(Entry from, Entry to) {
  // The top changes before any window is called, so hooks that ask GetTop already see the
  // destination. Replacing _move is what makes an earlier move stale.
  _top = to;
  _move = std::make_shared<Move>(std::move(from), std::move(to));
  return _move;
}

void NavigationStack::Return(const MovePtr& move, const TransitionPtr& transition) {
  if (transition) {
    PlayTransition(move, transition, false);
  } else {
    HideThenShow(move, false);
  }
}

void NavigationStack::PlayTransition(const MovePtr& move, const TransitionPtr& transition, bool keepsOld) {
  const WindowRef from = move->from->controller;
  if (from) from->Unsubscribe();
  const WindowRef to = GetCurrentOrNew(move->to);
  // Shown without its own animation, since the transition moves both views. If Unsubscribe set off
  // a newer move, the window appears only where nothing but popups covers it.
  if (to && _move == move) {
    to->Show(false, nullptr);
  } else {
    ShowBeneathPopups(move->to);
  }

  move->isLeaving = true;
  const base::Action done = base::Guard(this, [this, move, keepsOld] {
    // Cleared before CloseEntry, which ends in SkipLeaving: with the flag still set, unloading a
    // one-off window would start ShowArriving for a move that is already ending here.
    move->isLeaving = false;
    const WindowRef old = move->from->controller;
    if (old && keepsOld && old != GetTop()) {
      old->Hide(true, false, nullptr);
    } else if (old && !keepsOld && !IsWantedAgain(move)) {
      old->Hide(false, false, nullptr);
      // Hide can run code that brings the window back, so the question is asked again before
      // closing.
      if (!IsWantedAgain(move)) CloseEntry(move->from);
    }
    Finish(move);
  });
  if (from && to && from->GetView() && to->GetView()) {
    transition->Transition(*from->GetView(), *to->GetView(), done);
  } else {
    done();
  }
}

bool NavigationStack::IsWantedAgain(const MovePtr& move) const {
  const WindowRef& old = move->from->controller;
  // For the latest move only being the top counts, as when one window holds both entries. For a
  // superseded move a place beneath popups is enough to keep it.
  return _move == move ? old == GetTop() : IsOnScreen(old);
}

void NavigationStack::ShowOver(const MovePtr& move) {
  if (const WindowRef covered = move->from->controller) {
    covered->Unsubscribe();
    covered->Hide(true, false, nullptr);
  }
  ShowArriving(move, true);
}

void NavigationStack::HideThenShow(const MovePtr& move, bool putsNewBeneath) {
  if (const WindowRef to = move->to->controller; putsNewBeneath && to && to->GetView())
    to->GetView()->SetAsFirstSibling();
  move->isLeaving = true;
  Dismiss(move->from, [this, move] {
    move->isLeaving = false;
    if (_move == move || !IsOnScreen(move->from->controller)) CloseEntry(move->from);
    ShowArriving(move, true);
  });
}

void NavigationStack::Uncover(const MovePtr& move) {
  // One window holds both places, so hiding it as the popup would also take away the window to
  // return to.
  if (move->from->controller == move->to->controller) return Finish(move);
  if (const WindowRef to = move->to->controller) to->Show(false, nullptr);
  move->isLeaving = true;
  Dismiss(move->from, [this, move] {
    move->isLeaving = false;
    if (!IsWantedAgain(move)) CloseEntry(move->from);
    Finish(move);
  });
}

void NavigationStack::ShowArriving(const MovePtr& move, bool playAnimation) {
  if (_move != move) return ShowBeneathPopups(move->to);
  const WindowRef window = GetCurrentOrNew(move->to);
  // Ending the move here matters: if _move stayed set, Pop would refuse and later closes of the
  // top would only be queued.
  if (!window) return Finish(move);
  window->Show(playAnimation, base::Guard(this, [this, move] { Finish(move); }));
}

// A window that a popup overtook on its way in still belongs on screen, under that popup.
void NavigationStack::ShowBeneathPopups(const Entry& entry) {
  const std::vector<Entry> onScreen = EntriesOnScreen();
  const auto place = std::ranges::find(onScreen, entry);
  if (place == onScreen.end() || entry == _top) return;
  const WindowRef window = GetCurrentOrNew(entry);
  if (!window || window->IsShown()) return;
  window->Show(false, nullptr);
  // Raises the covering windows from the nearest up to the top, which ends last. With A, popup B
  // and popup C in the list, onScreen is C, B, A; placing A raises B, then C.
  for (const Entry& above : std::ranges::subrange(onScreen.begin(), place) | std::views::reverse) {
    if (const auto view = above->controller ? above->controller->GetView() : nullptr) view->SetAsLastSibling();
  }
}

void NavigationStack::Finish(const MovePtr& move) {
  if (_move != move) return;
  // Cleared first because a pending close may go through Pop, which does nothing during a move. If
  // a close begins a new move, input is left to that move's Finish.
  _move = nullptr;
  CarryOutPendingCloses();
  if (const WindowRef top = GetTop(); top && !_move) top->Subscribe();
}

void NavigationStack::Dismiss(const Entry& entry, base::Action onHidden) {
  const WindowRef window = entry->controller;
  // With no window there is nothing to wait for, so the callback runs inside this call and the
  // move may end before Dismiss returns.
  if (!window) return onHidden();
  window->Unsubscribe();
  window->Hide(false, true, base::Guard(this, std::move(onHidden)));
}

void NavigationStack::CloseAtOnce(const Entry& entry) {
  const WindowRef window = entry->controller;
  if (!window) return;
  window->Unsubscribe();
  window->Hide(false, false, nullptr);
  CloseEntry(entry);
}

void NavigationStack::CloseUnlessOnScreen(const Entry& entry) {
  if (!IsOnScreen(entry->controller)) CloseEntry(entry);
}

void NavigationStack::CloseEntry(const Entry& entry) {
  const WindowRef window = entry->controller;
  if (!window) return;
  const auto pin = base::Pin(window.Get());
  // WindowClosed handlers may open the same window again. Comparing the move and top from before
  // the event with those after it detects this, and a reopened window is not unloaded.
  const MovePtr move = _move;
  const Entry top = _top;
  base::Invoke(WindowClosed, *window);
  const bool wasReopened = (_move != move || _top != top) && IsOnScreen(window);
  if (!window || !window->IsOneOff() || wasReopened) return;

  entry->controller = nullptr;
  // The entry may already be out of the list, so it is cleared above and the window's other places
  // here. GetCurrentOrNew refills them when they are next needed.
  for (const Entry& each : _list) {
    if (each->controller == window) each->controller = nullptr;
  }
  if (_controllersFactory) _controllersFactory->UnloadController(*window);
  SkipLeaving(entry->type);
}

void NavigationStack::SkipLeaving(const WindowType& unloaded) {
  const MovePtr move = _move;
  // Types are compared because the entry's controller may already have been cleared by the unload.
  if (!move || !move->isLeaving || move->from->type != unloaded) return;
  move->isLeaving = false;
  ShowArriving(move, false);
}

std::vector<NavigationStack::Entry> NavigationStack::EntriesOnScreen() const {
  std::vector<Entry> entries;
  if (!_top) return entries;
  for (const Entry& entry : std::views::reverse(_list)) {
    entries.push_back(entry);
    // The first entry that is not a popup covers the rest. A list of A, B and popup P yields P, B.
    if (!entry->isPopup) break;
  }
  return entries;
}

bool NavigationStack::IsOnScreen(const WindowRef& controller) const {
  return controller && std::ranges::count(EntriesOnScreen(), controller, &NavigationObject::controller) > 0;
}

}  // namespace tessaly::ui
