#pragma once

#include <cstdint>

#include "base/ref.h"
#include "engine/scene/component.h"
#include "events/ui/common_finish_popup_content.h"

namespace tessaly::awards {
class AwardPictureView;
}

namespace tessaly::preparation_event {

/// The award picture inside the event's finish popup. The UI sub-controller writes the award on the content's
/// template before the popup opens, so each copy shows the award of the popup it was made for.
class EventPreparationAwardsPopupContent final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void SetAwardIds(std::uint32_t awardId, std::uint32_t /*vipAwardId*/) { _awardId = awardId; }
  std::uint32_t AwardId() const { return _awardId; }

 protected:
  void OnEnable() override;

 private:
  base::Ref<awards::AwardPictureView> _image;
  std::uint32_t _awardId = 0;
};

/// The plain award and the VIP award side by side, inside the VIP finish popup.
class EventPreparationVipAwardsPopupContent final : public engine::Component {
 public:
  void Describe(base::Fields& fields) override;

  void SetAwardIds(std::uint32_t awardId, std::uint32_t vipAwardId) {
    _awardId = awardId;
    _vipAwardId = vipAwardId;
  }

 protected:
  void OnEnable() override;

 private:
  base::Ref<awards::AwardPictureView> _image;
  base::Ref<awards::AwardPictureView> _imageVip;
  std::uint32_t _awardId = 0;
  std::uint32_t _vipAwardId = 0;
};

/// The event's content in the common finish popup, of the height its template gives (156 unless set).
class EventPreparationFinishPopupContent final : public events::CommonFinishPopupContent {
 public:
  void Describe(base::Fields& fields) override;
  float ShowAndGetHeight() override { return _height; }

 private:
  float _height = 156;
};

}  // namespace tessaly::preparation_event
