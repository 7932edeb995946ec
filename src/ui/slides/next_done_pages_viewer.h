#pragma once

#include <string>
#include <vector>

#include "base/enum_names.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class Button;
class Node;
}  // namespace tessaly::engine

namespace tessaly::presentation {
class LocalizedLabelField;
}

namespace tessaly::ui {

class PageSnap;
class PagesStrip;

/// What the main button of a `NextDonePagesViewer` says.
enum class PagesButtonState { None, Next, Done };
TESSALY_ENUM_NAMES(PagesButtonState, None, Next, Done)

/// Pages on a strip, turned by drags, by the dots and by one button that reads Next until the last page and Done on
/// it. Done raises `Finished`; closing is the owner's business, as is the back key (`MoveToPreviousSlide`).
/// "ui/pages_viewer" is a template to start from.
///
///     const float tallest = _viewer->Show(settings.PageTemplates, _scaler->Width(), settings.StartIndex);
///     _viewer->PageChanged.Subscribe(this, &RewardPopup::OnPageChanged);
///     _viewer->Finished.Subscribe(this, &RewardPopup::Close);
class NextDonePagesViewer : public engine::Component {
 public:
  /// Every move to a page, the first jump at `Show` included.
  base::Event<int> PageChanged;
  /// A drag, a dot or the button went on to another page: the moment for a click sound.
  base::Event<int> PageTurned;
  /// The button was pressed on the last page, or with no page at all.
  base::Event<> Finished;
  /// The button was pressed, before it moves or finishes: true on the last page (or with no page).
  base::Event<bool> ButtonPressed;

  void Describe(base::Fields& fields) override;

  /// Makes one page a template and opens on `startIndex`, held inside the pages. Without templates it makes none and
  /// jumps nowhere, and the button reads Done. Returns the tallest page's height.
  float Show(std::vector<base::Ref<engine::Node>> templates, float pageWidth, int startIndex);
  /// With the strip's own templates.
  float Show(float pageWidth, int startIndex);
  /// Destroys the pages and stops a move.
  void Clear();

  int CurrentIndex() const;
  int PagesCount() const;
  PagesButtonState ButtonState() const { return _state; }
  /// The keys of the button's two texts.
  void SetButtonKeys(std::string next, std::string done);

  void MoveToNextSlide();
  void MoveToPreviousSlide();
  void ReturnToCurrentSlide();
  void OnButtonPressed();

  PageSnap& Snap() const { return *_snap; }
  PagesStrip& Strip() const { return *_strip; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnMoved(int index, bool animated);
  void OnSwiped(int index) { PageTurned.Raise(index); }
  void SetState(PagesButtonState state);
  bool IsOnLastPage() const { return CurrentIndex() + 1 >= PagesCount(); }

  base::Ref<PagesStrip> _strip;
  base::Ref<PageSnap> _snap;
  base::Ref<engine::Button> _button;
  base::Ref<presentation::LocalizedLabelField> _buttonLabel;
  std::string _nextKey;
  std::string _doneKey;

  PagesButtonState _state = PagesButtonState::None;
};

}  // namespace tessaly::ui
