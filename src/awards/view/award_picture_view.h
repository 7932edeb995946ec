#pragma once

#include <cstdint>
#include <optional>

#include "awards/data/award_enums.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace tessaly::engine {
class Image;
class Sprite;
}  // namespace tessaly::engine

namespace tessaly::awards {

class AwardsManager;
class SkeletonsCellController;

/// One award's picture in a feature's popup or page: a shining placeholder while the picture is asked for, then the
/// picture, or the no-connection icon when it cannot come. It asks one frame after it is enabled, and asks again at
/// every enabling, since a disabled view gives its picture back. A picture that comes after the view was hidden or
/// disabled, or after a newer `Show`, goes straight back to the awards manager. The template is `awards/view/picture`.
///
///     FindComponent<AwardPictureView>("award").Show(settings.MedalId);
class AwardPictureView final : public engine::Component {
 public:
  enum class State { Empty, Loading, Picture, NoConnection };

  void Describe(base::Fields& fields) override;

  /// Replaces what was shown or asked for. The manager is `AwardsManager::Instance()` unless one was set.
  void Show(std::uint32_t awardId);
  /// Gives the picture back and drops any answer on its way.
  void Hide();

  void SetManager(base::Ref<AwardsManager> manager) { _manager = std::move(manager); }
  State GetState() const { return _state; }
  std::optional<std::uint32_t> AwardId() const { return _awardId; }

 private:
  void OnEnable() override;
  void OnDisable() override { Drop(); }
  void OnDestroy() override { Drop(); }

  void StartLoading();
  engine::Routine AskNextFrame(unsigned request);
  void Answer(unsigned request, const base::Ref<engine::Sprite>& sprite);
  void Fail(unsigned request);
  /// Forgets the request in flight, and gives the picture back.
  void Drop();
  void SetState(State state);

  base::Ref<SkeletonsCellController> _placeholder;
  base::Ref<engine::Image> _picture;
  AwardResourceType _resourceType = AwardResourceType::Thumbnail;

  base::Ref<AwardsManager> _manager;
  base::Ref<engine::Sprite> _shown;
  std::optional<std::uint32_t> _awardId;
  /// Counts requests, so that the answer to an older one is known.
  unsigned _request = 0;
  State _state = State::Empty;
};

}  // namespace tessaly::awards
