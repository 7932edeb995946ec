#pragma once

#include <string>
#include <vector>

#include "engine/input/keyboard.h"
#include "engine/widgets/selectable.h"

namespace tessaly::engine {

class Button;
class TextGraphic;

/// Picks one of several texts from a list that opens over everything else.
///
/// `list` is an inactive child, hung below the control, that is copied at each opening. It holds a `ScrollView` whose
/// content has a vertical group, a size fitter and one `Button` with a text: the pattern of the rows. The chosen row is
/// in the selected state, and only there is the row's child "check" shown. The list's height is the most it may take.
class Dropdown final : public Selectable, public IPointerClickHandler, public IKeyboardHandler {
 public:
  /// Raised with the new index, only when it differs from the old one.
  base::Event<int> ValueChanged;

  void Describe(base::Fields& fields) override;

  /// The index of the chosen option; 0 when there is none.
  int Value() const { return _value; }
  /// Both clamp the index to the options.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  const std::vector<std::string>& Options() const { return _options; }
  /// None of these notifies, even if the value has to change.
  void SetOptions(std::vector<std::string> options);
  void AddOptions(const std::vector<std::string>& options);
  void ClearOptions() { SetOptions({}); }

  bool IsOpen() const { return static_cast<bool>(_openList); }
  void Open();
  void Close();

  void OnPointerClick(const PointerEvent& event) override;
  void OnKey(Key key, bool isShiftHeld) override;
  void OnFocusLost() override { Close(); }

 private:
  void OnCreate() override { SetValueWithoutNotify(_value); }
  void OnDisable() override;

  void CreateRows();
  void MarkChosenRow();
  void FitList();

  base::Ref<TextGraphic> _caption;
  base::Ref<Node> _list;
  std::vector<std::string> _options;
  int _value = 0;

  base::Ref<Node> _openList;
  base::Ref<Node> _backdrop;
  std::vector<base::Ref<Button>> _rows;
};

}  // namespace tessaly::engine
