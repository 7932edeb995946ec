#pragma once

#include "engine/widgets/scroll_view.h"

namespace tessaly::ui {

/// A vertical list inside a page of a horizontal pager. A drag that starts more sideways than up or down goes, whole,
/// to every drag handler of the outer node, the pager's viewport with its scroll view and drag listener; any other
/// drag scrolls the list. Unless one is named, the outer node is the nearest parent with a `DragListener`. `TScroll`
/// is the scroll view that the list is, an `engine::ScrollView` or one derived from it.
///
///     - NestedScrollView: {content: rows}
template <class TScroll>
class NestedScroll : public TScroll {
 public:
  /// The list itself moved under the finger.
  base::Event<> VerticalMoved;

  void Describe(base::Fields& fields) override;

  /// Null makes every drag the list's.
  void InitOuterScroll(base::Ref<engine::Node> outer) {
    _outer = std::move(outer);
    _findsOuter = false;
  }
  /// Of the drag under way, or of the last one.
  bool IsHorizontal() const { return _isHorizontal; }

  void OnPotentialDrag(const engine::PointerEvent& event) override;
  void OnBeginDrag(const engine::PointerEvent& event) override;
  void OnDrag(const engine::PointerEvent& event) override;
  void OnEndDrag(const engine::PointerEvent& event) override;

 protected:
  void Start() override;

 private:
  bool HandsOver() const { return _isHorizontal && _outer; }
  template <class Handler>
  void Forward(void (Handler::*handle)(const engine::PointerEvent&), const engine::PointerEvent& event) const;

  base::Ref<engine::Node> _outer;
  bool _findsOuter = true;
  bool _isHorizontal = false;
};

extern template class NestedScroll<engine::ScrollView>;

class NestedScrollView : public NestedScroll<engine::ScrollView> {};

}  // namespace tessaly::ui
