#pragma once

#include "base/guard.h"
#include "engine/scene/component.h"

namespace tessaly::engine {
class CanvasGroup;
class ContentSizeFitter;
}  // namespace tessaly::engine

namespace tessaly::game_screen {

class Board;

/// The banner over the board that says no word can be made any more.
class NoMoreMovesView final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void Init(Board& board);
  /// At the end of the frame, when the board has its layout, takes its place and hides.
  void SetPosition();
  /// Pops up, stays for a moment and shrinks away.
  void ShowAnimated(base::Action onComplete);

 private:
  engine::Routine PlaceAfterLayout();
  void FitToBoard();

  base::Ref<engine::CanvasGroup> _alphaGroup;
  base::Ref<engine::ContentSizeFitter> _contentSizeFitter;
  /// What is scaled. The root's own scale is taken by the mirroring.
  base::Ref<engine::Node> _rect;

  base::Ref<Board> _board;
};

}  // namespace tessaly::game_screen
