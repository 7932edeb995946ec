/*
 * Keeps the ordered list of open entries and decides which one becomes the top. Push appends an
 * entry, while Pop and BackToSelectedWindow cut the list through UnwindTo; each then hands a move
 * to the routines that show and hide windows. Closing an entry below the top needs no move, and
 * closing the top while a move runs is noted in the entry until Finish calls
 * CarryOutPendingCloses. List and top are updated before windows are called, because their hooks
 * may call back into the stack.
 */
#include "ui/windows/navigation_stack.h"

#include <algorithm>
#include <ranges>

#include "base/format.h"
#include "engine/scene/log.h"

namespace tessaly::ui {

WindowRef NavigationStack::Push(const WindowType& type, const OpenRequest& request) {
  // An open window is looked up first, so a second push adds another place for the same controller
  // instead of asking the factory.
  WindowRef controller = FindController(type);
  if (!controller) controller = _controllersFactory->GetController(type);
  if (!controller) return nullptr;
  if (request.passData) {
    if (controller == GetTop()) {
      _top->pendingClose.reset();
      return controller;
    }
    request.passData(*controller);
  }

  IWindowController& window = *controller;
  // The stored type is the controller's dynamic one, so a push by a base type still records the
  // concrete class.
  _list.push_back(std::make_shared<NavigationObject>(controller, WindowType(typeid(window)), request.isPopup));
  const MovePtr move = BeginMove(_top, _list.back());
  // The old top is empty for the first window, and also after a Pop that did not reopen the
  // previous one.
  if (!move->from) {
    ShowArriving(move, !request.transition);
  } else if (request.transition) {
    PlayTransition(move, request.transition, request.isPopup);
  } else if (request.isPopup) {
    ShowOver(move);
  } else {
    HideThenShow(move, true);
  }
  return controller;
}

WindowRef NavigationStack::Pop(TransitionPtr transition, bool withOpenPrevious) {
  if (_move || !_top) return nullptr;
  if (_list.size() == 1 || !withOpenPrevious) {
    // The top is emptied before Remove, which would otherwise see the window as still on top and
    // leave it open. Entries beneath stay in the list, unshown.
    Remove(std::exchange(_top, nullptr));
    return nullptr;
  }
  // The previous window is obtained before the list is cut, so if it cannot be made the stack
  // stays as it was.
  const WindowRef controller = GetCurrentOrNew(_list[_list.size() - 2]);
  if (!controller) return nullptr;
  const MovePtr move = UnwindTo(_list.size() - 2);
  if (!transition && move->from->isPopup) {
    Uncover(move);
  } else {
    Return(move, transition);
  }
  return controller;
}

WindowRef NavigationStack::Pop(int count, TransitionPtr transition) {
  const int size = static_cast<int>(_list.size());
  if (size < count) {
    engine::Log::Error(
        base::Format("[NavigationStack] Pop with count error : count in list : {0}, count : {1}", size, count));
    return nullptr;
  }
  if (count < 1 || size < 2 || !_top) return nullptr;
  // Index of the entry to return to, never below the bottom one. With 3 entries, a count of 1
  // gives 1; a count of 3 gives max(0, -1), which is 0.
  const std::size_t keep = std::max(0, size - count - 1);
  if (!GetCurrentOrNew(_list[keep])) return nullptr;
  const MovePtr move = UnwindTo(keep);
  Return(move, transition);
  return move->to->controller;
}

WindowRef NavigationStack::BackToSelectedWindow(const WindowType& type, TransitionPtr transition) {
  if (!_top) return nullptr;
  if (_top->type.Is(type)) engine::Log::Error("Attempt to return to the top window");
  for (std::size_t index = _list.size(); index-- > 0;) {
    if (!_list[index]->type.Is(type)) continue;
    const MovePtr move = UnwindTo(index);
    Return(move, transition);
    return move->to->controller;
  }
  engine::Log::Error("No window in navigation stack");
  return nullptr;
}

NavigationStack::MovePtr NavigationStack::UnwindTo(std::size_t index) {
  const std::vector<Entry> removed(_list.begin() + index + 1, _list.end());
  _list.resize(index + 1);
  const MovePtr move = BeginMove(_top, _list.back());
  for (const Entry& entry : std::views::reverse(removed)) {
    // The old top's window is skipped, even where it has further places among the removed entries,
    // because the caller still has to animate it away.
    if (entry->controller != move->from->controller) CloseAtOnce(entry);
  }
  return move;
}

bool NavigationStack::Close(const WindowType& type, bool withOpenPrevious) {
  if (_top && _top->type.Is(type)) {
    if (_move) {
      // A running move must end first. The value is kept with the entry, and a repeated Close
      // replaces it.
      _top->pendingClose = withOpenPrevious;
    } else {
      Pop(nullptr, withOpenPrevious);
    }
    return true;
  }
  const auto entry = std::find_if(_list.rbegin(), _list.rend(),
                                  [&](const Entry& candidate) { return type.IsInstance(candidate->Object()); });
  if (entry == _list.rend()) return false;
  Remove(*entry);
  return true;
}

void NavigationStack::Remove(Entry entry) {
  std::erase(_list, entry);
  // The window also holds the top place, so only this entry goes and the window stays open.
  if (entry->controller == GetTop()) return;
  Dismiss(entry, [this, entry] { CloseUnlessOnScreen(entry); });
}

void NavigationStack::CarryOutPendingCloses() {
  // Works on a copy, since Pop and Remove change the list. Once a close begins a move the loop
  // stops, and requests left in their entries wait for the next Finish.
  for (const Entry& entry : std::vector(_list)) {
    if (_move) return;
    const std::optional<bool> withOpenPrevious = std::exchange(entry->pendingClose, std::nullopt);
    if (!withOpenPrevious || std::ranges::count(_list, entry) == 0) continue;
    if (entry == _top) {
      Pop(nullptr, *withOpenPrevious);
    } else {
      Remove(entry);
    }
  }
}

void NavigationStack::CloseAll() {
  const std::vector<Entry> entries = TakeAll();
  std::vector<WindowType> closed;
  for (const Entry& entry : std::views::reverse(entries)) {
    // A window may have several places, but it is hidden and reported as closed once.
    if (std::ranges::count(closed, entry->type) > 0) continue;
    closed.push_back(entry->type);
    CloseAtOnce(entry);
  }
}

void NavigationStack::Unload(IWindowController& controller) {
  const WindowRef window = &controller;
  if (GetTop() == window) {
    _top = nullptr;
    _move = nullptr;
  }
  const std::size_t count = std::erase_if(_list, [&](const Entry& entry) { return entry->controller == window; });
  const bool isLeaving = _move && _move->from && _move->from->controller == window;
  // The leaving entry may already be out of the list, so erasing by controller does not reach it;
  // it is cleared separately.
  if (isLeaving) _move->from->controller = nullptr;
  if (count > 0 || isLeaving) UnloadAtOnce(controller);
  SkipLeaving(WindowType(typeid(controller)));
}

void NavigationStack::Unload() {
  const WindowRef top = GetTop();
  // The top is taken before TakeAll empties it, so it is unloaded first. Entries give up their
  // controllers before any window is called, and each window is listed once.
  std::vector<WindowRef> windows{top};
  for (const Entry& entry : TakeAll()) {
    const WindowRef window = std::exchange(entry->controller, nullptr);
    if (std::ranges::count(windows, window) == 0) windows.push_back(window);
  }
  for (const WindowRef& window : windows) {
    if (window) UnloadAtOnce(*window);
  }
}

std::vector<NavigationStack::Entry> NavigationStack::TakeAll() {
  _top = nullptr;
  _move = nullptr;
  return std::exchange(_list, {});
}

void NavigationStack::UnloadAtOnce(IWindowController& controller) {
  // Holds the controller through Unload, so that WindowClosed handlers still receive a live
  // object.
  const auto pin = base::Pin(&controller);
  controller.Unsubscribe();
  controller.Hide(false, false, nullptr);
  controller.Unload();
  base::Invoke(WindowClosed, controller);
}

WindowRef NavigationStack::FindController(const WindowType& type) const {
  const auto entry = std::ranges::find_if(_list, [&](const Entry& each) { return type.IsInstance(each->Object()); });
  return entry == _list.end() ? nullptr : (*entry)->controller;
}

WindowRef NavigationStack::GetCurrentOrNew(Entry entry) {
  if (!entry->controller && _controllersFactory) entry->controller = _controllersFactory->GetController(entry->type);
  return entry->controller;
}

}  // namespace tessaly::ui
