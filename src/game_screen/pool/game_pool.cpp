/*
 * Hands out tiles, reveal views, points and flares from four pools, each with its own template and
 * its own root for returned objects. The pools are built in the constructor but can create nothing
 * until Describe has bound those fields. Cells and flares are also reset on their way back, as a
 * flare may still hang below a cell.
 */
#include "game_screen/pool/game_pool.h"

#include "engine/scene/template.h"
#include "game_screen/intro/extra_points_animation_flare.h"
#include "game_screen/match/cell.h"
#include "game_screen/tiles/cell_points.h"
#include "game_screen/tiles/letter_reveal_view.h"
#include "ui/design/design_constants.h"

namespace tessaly::game_screen {

// The fields are bound by reference, as they are not filled until after construction.
template <class T>
engine::ObjectPool<T> GamePool::MakePool(const base::Ref<T>& original, const base::Ref<engine::Node>& root,
                                         std::size_t initialCapacity) {
  // The callbacks refer to members of the component, so it must stay at its address as long as the
  // pools are used.
  return engine::ObjectPool<T>({
      .create = [&original, &root] { return &engine::Instantiate(*original, root); },
      .onReturn = [&root](T& object) { object.GetNode().SetParent(root, engine::Keep::Local); },
      .initialCapacity = initialCapacity,
  });
}

// The templates and roots are declared before the pools, so they already exist when the pools take
// references to them.
GamePool::GamePool()
    : _cellPool(MakePool(_cellTemplate, _cellsRoot, 25)),
      _letterRevealViewPool(MakePool(_letterRevealViewTemplate, _letterRevealRoot, 4)),
      _cellPointsPool(MakePool(_cellPointsTemplate, _pointsRoot, 8)),
      _flarePool(MakePool(_flareTemplate, _flaresRoot, 8)) {}

void GamePool::Describe(base::Fields& fields) {
  fields.Required("cellTemplate", _cellTemplate);
  fields.Required("letterRevealViewTemplate", _letterRevealViewTemplate);
  fields.Required("cellPointsTemplate", _cellPointsTemplate);
  fields.Required("flareTemplate", _flareTemplate);
  fields.Required("cellsRoot", _cellsRoot);
  fields.Required("letterRevealRoot", _letterRevealRoot);
  fields.Required("pointsRoot", _pointsRoot);
  fields.Required("flaresRoot", _flaresRoot);
}

Cell& GamePool::GetCell() {
  return *_cellPool.Take();
}

void GamePool::ReleaseCell(base::Ref<Cell> cell) {
  if (!cell) return;
  // The match may have been left in the middle of the introduction.
  ReleaseFlare(cell->GetNode().GetComponentInChildren<ExtraPointsAnimationFlare>());
  // By now the flare is out of the cell. Left inside, it would go into the cell pool and come back
  // with some later tile.
  cell->OnRelease();
  _cellPool.Return(cell);
}

LetterRevealView& GamePool::GetLetterRevealView() {
  return *_letterRevealViewPool.Take();
}

void GamePool::ReleaseLetterRevealView(base::Ref<LetterRevealView> view) {
  _letterRevealViewPool.Return(std::move(view));
}

CellPoints& GamePool::GetCellPoints() {
  return *_cellPointsPool.Take();
}

void GamePool::ReleaseCellPoints(base::Ref<CellPoints> cellPoints) {
  _cellPointsPool.Return(std::move(cellPoints));
}

ExtraPointsAnimationFlare& GamePool::GetFlare() {
  ExtraPointsAnimationFlare& flare = *_flarePool.Take();
  // A flare keeps its state from the last use, so position, scale and root parameters are set at
  // each take.
  flare.SetPositionX(ui::DesignConstants::ExtraPointsAnimation::FlareStartPosX);
  flare.SetScale(1);
  flare.SetRootParams();
  return flare;
}

void GamePool::ReleaseFlare(base::Ref<ExtraPointsAnimationFlare> flare) {
  // Null is normal here: ReleaseCell passes on whatever its search finds, and a cell need not have
  // a flare.
  if (!flare) return;
  flare->SetPositionX(0);
  _flarePool.Return(flare);
}

}  // namespace tessaly::game_screen
