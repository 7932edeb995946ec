#include "awards/view/award_picture_view.h"

#include "awards/core/awards_manager.h"
#include "awards/window/palette.h"
#include "awards/window/rows/skeletons_cell_controller.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"

namespace tessaly::awards {

void AwardPictureView::Describe(base::Fields& fields) {
  fields.Required("placeholder", _placeholder);
  fields.Required("picture", _picture);
  fields.Optional("resourceType", _resourceType);
}

void AwardPictureView::Show(std::uint32_t awardId) {
  Drop();
  _awardId = awardId;
  if (IsActiveAndEnabled()) StartLoading();
}

void AwardPictureView::Hide() {
  Drop();
  _awardId.reset();
  SetState(State::Empty);
}

void AwardPictureView::OnEnable() {
  if (_awardId) StartLoading();
}

void AwardPictureView::StartLoading() {
  if (!_manager) _manager = AwardsManager::Instance();
  SetState(State::Loading);
  StopAllRoutines();
  StartRoutine(AskNextFrame(++_request));
}

engine::Routine AwardPictureView::AskNextFrame(unsigned request) {
  // A view that appears with its window is asked for once its layout has settled.
  co_await engine::NextFrame();
  if (request != _request || !_manager) co_return;
  // Every sprite that comes must go back, also when this view is gone by then: so no `Guard`.
  _manager->ProvideSprite(
      *_awardId, _resourceType,
      [view = base::Ref(this), manager = _manager, request](base::Ref<engine::Sprite> sprite) {
        if (view && view->_request == request) return view->Answer(request, sprite);
        if (manager) manager->ReleaseSprite(sprite);
      },
      [view = base::Ref(this), request] {
        if (view) view->Fail(request);
      });
}

void AwardPictureView::Answer(unsigned request, const base::Ref<engine::Sprite>& sprite) {
  if (!sprite) return Fail(request);
  _shown = sprite;
  _picture->SetSprite(sprite);
  _picture->SetPreserveAspect(true);
  SetState(State::Picture);
}

void AwardPictureView::Fail(unsigned request) {
  if (request == _request) SetState(State::NoConnection);
}

void AwardPictureView::Drop() {
  ++_request;
  // Kept apart from the image, which may already be gone when the view is destroyed with its node.
  const base::Ref<engine::Sprite> shown = std::exchange(_shown, nullptr);
  if (!shown) return;
  if (_picture) _picture->SetSprite(nullptr);
  if (_manager) _manager->ReleaseSprite(shown);
}

void AwardPictureView::SetState(State state) {
  _state = state;
  _picture->SetEnabled(state == State::Picture);
  Palette::Configure();
  _placeholder->Activate();
  switch (state) {
    case State::Empty:
      return _placeholder->SetState(StubCellState::None);
    case State::Loading:
      return _placeholder->SetState(StubCellState::Loading);
    case State::Picture:
      return _placeholder->SetState(StubCellState::Off);
    case State::NoConnection:
      return _placeholder->SetState(StubCellState::NoWifi);
  }
}

}  // namespace tessaly::awards
