/*
 * Takes a cell from one award to the next: the texts are filled, the placeholder is shown and the
 * picture is requested. _isSpriteSet records whether the cell holds a picture that it must return,
 * and _award decides whether an arriving one is still wanted.
 */
#include "awards/window/rows/awards_cell_abstract.h"

#include "awards/core/awards_manager.h"
#include "awards/window/rows/skeletons_cell_controller.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"

namespace tessaly::awards {

void AwardsCellAbstract::Describe(base::Fields& fields) {
  fields.Required("skeletons", _skeletons);
  fields.Required("icon", _icon);
}

void AwardsCellAbstract::SetData(std::shared_ptr<AbstractAwardModel> award) {
  if (!Manager) Manager = AwardsManager::Instance();
  _award = std::move(award);
  GetNode().SetActive(true);
  Fill();
  RequestSprite();
}

void AwardsCellAbstract::SetNewData(std::shared_ptr<AbstractAwardModel> award) {
  ReleaseGraphic();
  HideDetails();
  SetData(std::move(award));
}

void AwardsCellAbstract::Deactivate() {
  GetNode().SetActive(false);
  ReleaseGraphic();
  _award = nullptr;
  HideDetails();
  _skeletons->SetState(StubCellState::None);
}

void AwardsCellAbstract::RequestSprite() {
  // The loading state comes before the request, since a picture that arrives inside the call would
  // otherwise be covered again.
  _icon->SetEnabled(false);
  _skeletons->Activate();
  _skeletons->SetState(StubCellState::Loading);
  Manager->GetAwardSpriteAsync(_award, AwardResourceType::Thumbnail,
                               [cell = base::Ref(this), manager = Manager](const auto& award, const auto& sprite) {
                                 // A cell that was reused or deactivated holds another award or
                                 // none, so the picture goes straight back. The manager is
                                 // captured because the cell itself may be gone.
                                 if (cell && cell->_award == award) return cell->SetSprite(sprite);
                                 if (sprite && manager) manager->ReleaseSprite(sprite);
                               });
}

void AwardsCellAbstract::SetSprite(const base::Ref<engine::Sprite>& sprite) {
  if (!sprite) return _skeletons->SetState(StubCellState::NoWifi);
  // Two requests for the same award both match, so a second picture can arrive; the first goes
  // back here.
  ReleaseGraphic();
  _skeletons->SetState(StubCellState::Off);
  _icon->SetSprite(sprite);
  _icon->SetSliced(false);
  _icon->SetPreserveAspect(true);
  _icon->SetEnabled(true);
  _isSpriteSet = true;
  AfterSetSprite();
}

void AwardsCellAbstract::ReleaseGraphic() {
  // Clearing the flag first makes a repeated call, such as OnDestroy after Deactivate, do nothing.
  if (!std::exchange(_isSpriteSet, false)) return;
  const auto sprite = _icon->GetSprite();
  _icon->SetSprite(nullptr);
  if (Manager) Manager->ReleaseSprite(sprite);
}

}  // namespace tessaly::awards
