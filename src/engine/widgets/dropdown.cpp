/*
 * Builds the list when it opens and takes it down when it closes. Open puts a huge input blocker
 * and an active copy of the list node on their own canvases, fills the copy with one button per
 * option, then fits it to the screen; Close destroys both nodes and forgets the rows. `_openList`
 * alone tells open from closed. SetValueWithoutNotify is the common path for changing the index:
 * it clamps, writes the caption and marks the row, and SetValue adds the event.
 */
#include "engine/widgets/dropdown.h"

#include <algorithm>

#include "engine/canvas/bounds.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/raycaster.h"
#include "engine/canvas/screen_camera.h"
#include "engine/drawing/input_blocker.h"
#include "engine/input/input.h"
#include "engine/layout/layout_element_component.h"
#include "engine/scene/application.h"
#include "engine/scene/template.h"
#include "engine/text/text_graphic.h"
#include "engine/widgets/button.h"
#include "engine/widgets/scroll_view.h"

namespace tessaly::engine {
namespace {

// The backdrop takes one less, 29999, so it lies under the list but over canvases of a lower
// order.
constexpr int kListSortingOrder = 30000;
/// Enough to cover the screen from anywhere on it.
constexpr float kBackdropSize = 100000;

// Gives the node its own canvas, sorting order and raycaster, and takes it out of layout so that a
// group around the control does not arrange it.
void Lift(Node& node, int sortingOrder) {
  node.AddComponent<LayoutElement>().SetIgnoreLayout(true);
  Canvas& canvas = node.AddComponent<Canvas>();
  canvas.SetOverrideSorting(true);
  canvas.SetSortingOrder(sortingOrder);
  node.AddComponent<Raycaster>();
}

}  // namespace

void Dropdown::Describe(base::Fields& fields) {
  Selectable::Describe(fields);
  fields.Required("caption", _caption);
  fields.Required("list", _list);
  fields.Optional("options", _options);
  fields.Optional("value", _value);
}

void Dropdown::SetValue(int index) {
  const int previous = _value;
  SetValueWithoutNotify(index);
  // Compared after clamping: with three options and index 2 chosen, SetValue(5) stays at 2 and
  // raises nothing.
  if (_value != previous) ValueChanged.Raise(_value);
}

void Dropdown::SetValueWithoutNotify(int index) {
  // With three options 7 becomes 2. With none the upper bound is -1, and the outer max turns that
  // into 0; the cast comes before the subtraction because an unsigned size of 0 would wrap.
  _value = std::max(0, std::min(index, static_cast<int>(_options.size()) - 1));
  if (_caption) _caption->SetText(_options.empty() ? "" : _options[_value]);
  MarkChosenRow();
}

void Dropdown::SetOptions(std::vector<std::string> options) {
  // The open rows carry indices into the old options, so they have to go before the options
  // change.
  Close();
  _options = std::move(options);
  // Clamps the old index to the new options, so 4 becomes 2 when three are left, and refreshes the
  // caption.
  SetValueWithoutNotify(_value);
}

void Dropdown::AddOptions(const std::vector<std::string>& options) {
  std::vector<std::string> all = _options;
  all.insert(all.end(), options.begin(), options.end());
  SetOptions(std::move(all));
}

void Dropdown::Open() {
  if (IsOpen() || !_list || _options.empty() || !IsActiveAndEnabled() || !AcceptsInput()) return;

  // A click on the backdrop bubbles up to this control, which closes the list.
  _backdrop = &Node::Create("backdrop", &GetNode());
  Lift(*_backdrop, kListSortingOrder - 1);
  _backdrop->SetSize(Vec2::Uniform(kBackdropSize));
  _backdrop->AddComponent<InputBlocker>();

  _openList = &Instantiate(*_list, _list->Parent());
  _openList->SetName("open list");
  Lift(*_openList, kListSortingOrder);
  // The rows have to exist before FitList measures the content and MarkChosenRow looks for the
  // chosen one.
  CreateRows();
  _openList->SetActive(true);
  FitList();
  MarkChosenRow();
  SetSelected(true);
  // Losing this focus closes the list through OnFocusLost.
  System<Input>().SetFocus(this);
}

void Dropdown::Close() {
  if (!IsOpen()) return;
  engine::Destroy(_openList);
  engine::Destroy(_backdrop);
  _rows.clear();
  SetSelected(false);
  // Focus that has already moved to another control is left there.
  if (System<Input>().Focus() == this) System<Input>().SetFocus(nullptr);
}

void Dropdown::OnPointerClick(const PointerEvent& /*event*/) {
  IsOpen() ? Close() : Open();
}

void Dropdown::OnKey(Key key, bool /*isShiftHeld*/) {
  if (key == Key::Enter) Close();
  // The index stops at both ends and does not wrap: Up at 0 asks for -1, which clamps back to 0
  // without an event.
  if (key == Key::Up || key == Key::Down) SetValue(_value + (key == Key::Down ? 1 : -1));
}

void Dropdown::OnDisable() {
  Close();
  Selectable::OnDisable();
}

void Dropdown::CreateRows() {
  const Button& pattern = *_openList->GetComponentInChildren<Button>();
  for (int index = 0; index < static_cast<int>(_options.size()); ++index) {
    Button& row = Instantiate(pattern, pattern.GetNode().Parent());
    row.GetNode().SetName("option " + std::to_string(index));
    row.GetNode().SetActive(true);
    row.GetNode().GetComponentInChildren<TextGraphic>()->SetText(_options[index]);
    row.Clicked.Subscribe(this, [this, index] {
      // Handlers of ValueChanged run after the list has been taken down.
      Close();
      SetValue(index);
    });
    _rows.emplace_back(&row);
  }
  pattern.GetNode().SetActive(false);
}

// Does nothing while the list is closed, as `_rows` is empty then, so the setters can call it at
// any time.
void Dropdown::MarkChosenRow() {
  for (int index = 0; index < static_cast<int>(_rows.size()); ++index) {
    if (!_rows[index]) continue;
    _rows[index]->SetSelected(index == _value);
    if (const auto check = _rows[index]->GetNode().Find("check")) check->SetActive(index == _value);
  }
}

void Dropdown::FitList() {
  Node& list = *_openList;
  // The rows were only just made, and the sizes read below must include them.
  RebuildLayoutNow(list);
  if (const auto scroll = list.GetComponentInChildren<ScrollView>()) {
    // A viewport of 300 over content of 120 leaves 180 to spare, and the list shrinks by that
    // much. Longer content gives a negative number, and the list keeps its height and scrolls.
    const float spare = scroll->Viewport()->Size().y - scroll->Content()->Size().y;
    if (spare > 0) list.SetSize(Axis::Vertical, list.Size().y - spare);
    // Position 1 is the top, so the fraction is turned round: index 1 of five gives 0.25 and
    // scrolls to 0.75. A single option would divide by zero.
    const float fraction = _options.size() > 1 ? _value / static_cast<float>(_options.size() - 1) : 0;
    scroll->SetNormalizedPosition(Axis::Vertical, 1 - fraction);
  }

  const Rect screen = ScreenCamera::WorldRect();
  const Rect below = WorldBoundsOf(list);
  if (below.y >= screen.y) return;
  // Mirrored about the control, and as far as the screen allows.
  const float controlMiddle = WorldCenterOf(GetNode()).y;
  // With the control's middle at 100 and the list's centre at 40, mirroring takes a rise of 120;
  // if the list's top is at 90 and the screen's at 200, only 110 is allowed.
  const float rise = std::min(2 * (controlMiddle - below.Center().y), screen.Max().y - below.Max().y);
  list.SetWorldPosition(list.WorldPosition() + Vec2{0, rise});
}

}  // namespace tessaly::engine
