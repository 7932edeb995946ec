#pragma once

#include "engine/scene/component.h"
#include "engine/widgets/object_pool.h"

namespace tessaly::game_screen {

class Cell;
class CellPoints;
class ExtraPointsAnimationFlare;
class LetterRevealView;

/// Keeps tiles and their small parts from one match to the next. It lives on the project context's node. Whoever takes
/// an object gives it a parent; returning one twice throws, and returning a dead one does nothing.
class GamePool final : public engine::Component {
 public:
  GamePool();

  void Describe(base::Fields& fields) override;

  Cell& GetCell();
  void ReleaseCell(base::Ref<Cell> cell);
  LetterRevealView& GetLetterRevealView();
  void ReleaseLetterRevealView(base::Ref<LetterRevealView> view);
  CellPoints& GetCellPoints();
  void ReleaseCellPoints(base::Ref<CellPoints> cellPoints);
  ExtraPointsAnimationFlare& GetFlare();
  void ReleaseFlare(base::Ref<ExtraPointsAnimationFlare> flare);

 private:
  template <class T>
  static engine::ObjectPool<T> MakePool(const base::Ref<T>& original, const base::Ref<engine::Node>& root,
                                        std::size_t initialCapacity);

  base::Ref<Cell> _cellTemplate;
  base::Ref<LetterRevealView> _letterRevealViewTemplate;
  base::Ref<CellPoints> _cellPointsTemplate;
  base::Ref<ExtraPointsAnimationFlare> _flareTemplate;
  base::Ref<engine::Node> _cellsRoot;
  base::Ref<engine::Node> _letterRevealRoot;
  base::Ref<engine::Node> _pointsRoot;
  base::Ref<engine::Node> _flaresRoot;

  engine::ObjectPool<Cell> _cellPool;
  engine::ObjectPool<LetterRevealView> _letterRevealViewPool;
  engine::ObjectPool<CellPoints> _cellPointsPool;
  engine::ObjectPool<ExtraPointsAnimationFlare> _flarePool;
};

}  // namespace tessaly::game_screen
