#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/scene/component.h"
#include "liveops/model/live_ops_level_progress.h"

namespace tessaly::engine {
class Button;
class Image;
class Label;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::liveops {

/// One level's piece of a postcard: a covered square with its number, gone once the level is won, so that the card's
/// picture shows through piece by piece.
///
///     - PostcardLevelView: {button: ., cover: cover, number: cover/number, current: current}
class PostcardLevelView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Setup(const LiveOpsLevel& level, bool isCurrent, std::function<void(PostcardLevelView&)> onClick);
  const LiveOpsLevel& Level() const { return _level; }
  bool IsCurrent() const { return _isCurrent; }

 private:
  void OnClick();

  base::Ref<engine::Button> _button;
  base::Ref<engine::Node> _cover;
  base::Ref<engine::Label> _number;
  base::Ref<engine::Node> _current;
  LiveOpsLevel _level;
  bool _isCurrent = false;
  std::function<void(PostcardLevelView&)> _onClick;
};

/// One stage as a postcard: its picture under a square grid of its levels' pieces.
///
///     - PostcardCard: {picture: picture, grid: picture/grid, cellTemplate: cell, dim: dim}
class PostcardCard final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  /// `levels` of one stage in order; the grid has round(√n) columns.
  void Setup(std::int32_t stage, const std::vector<const LiveOpsLevel*>& levels, base::Ref<engine::Sprite> picture,
             bool isPlayable, std::function<void(PostcardLevelView&)> onClick);
  std::int32_t Stage() const { return _stage; }
  std::int32_t CompleteCount() const;
  std::int32_t LevelsCount() const { return std::int32_t(_cells.size()); }
  const std::vector<base::Ref<PostcardLevelView>>& Cells() const { return _cells; }

 private:
  base::Ref<engine::Image> _picture;
  base::Ref<engine::Node> _grid;
  base::Ref<PostcardLevelView> _cellTemplate;
  base::Ref<engine::Node> _dim;
  std::int32_t _stage = 0;
  std::vector<base::Ref<PostcardLevelView>> _cells;
};

}  // namespace tessaly::liveops
