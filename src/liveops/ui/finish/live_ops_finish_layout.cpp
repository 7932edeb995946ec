/*
 * Fills and shows the body of the finish popup. The two derived layouts set their colours or
 * medals first and then call the base's Show, which switches the node on, so the body does not
 * appear half filled. The medals layout hides in the opposite order, its pictures first and then
 * the node.
 */
#include "liveops/ui/finish/live_ops_finish_layout.h"

#include <optional>

#include "awards/view/award_picture_view.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "liveops/core/live_ops_controller.h"
#include "liveops/packs/live_ops_pack_assets.h"
#include "liveops/ui/localization/live_ops_localization.h"

namespace tessaly::liveops {

void LiveOpsFinishLayoutBase::Show(LiveOpsController& /*controller*/) {
  GetNode().SetActive(true);
}

void LiveOpsFinishLayoutBase::Hide() {
  GetNode().SetActive(false);
}

void LiveOpsFinishLayoutEventIcon::Describe(base::Fields& fields) {
  fields.Optional("needSetBundleColors", _needSetBundleColors);
  fields.Optional("gradientBack", _gradientBack);
  fields.Optional("gradientFront", _gradientFront);
}

void LiveOpsFinishLayoutEventIcon::Show(LiveOpsController& controller) {
  const auto bundle = controller.CurrentEventBundleData();
  // Without bundle data the images keep the colours they have, and the icon is still shown.
  if (_needSetBundleColors && bundle) {
    if (_gradientBack) _gradientBack->SetColor(bundle->EventTopColor);
    if (_gradientFront) _gradientFront->SetColor(bundle->EventBottomColor);
  }
  LiveOpsFinishLayoutBase::Show(controller);
}

namespace {

// An empty award switches its place off. The optional decides this and not the number, so an award
// with id 0 is still shown.
void ShowAward(const base::Ref<engine::Node>& view, std::optional<std::uint32_t> award) {
  if (!view) return;
  view->SetActive(award.has_value());
  if (!award) return;
  if (const auto picture = view->GetComponentInChildren<awards::AwardPictureView>()) picture->Show(*award);
}

}  // namespace

void LiveOpsFinishLayoutMedals::Describe(base::Fields& fields) {
  fields.Optional("needSetAward", _needSetAward);
  fields.Required("bronze", _bronze);
  fields.Required("silver", _silver);
  fields.Required("gold", _gold);
}

void LiveOpsFinishLayoutMedals::Show(LiveOpsController& controller) {
  // With the flag off or no current event, the three places stay as they are in the template.
  if (_needSetAward && controller.CurrentEvent()) {
    ShowAwards(controller.CurrentEvent()->GetAwards(), LiveOpsLocalization::IsArabic());
  }
  LiveOpsFinishLayoutBase::Show(controller);
}

void LiveOpsFinishLayoutMedals::ShowAwards(const std::vector<std::uint32_t>& awards, bool rightToLeft) {
  const std::size_t count = awards.size();
  // With no awards or more than three, no place is touched.
  if (count < 1 || count > 3) return;
  if (count == 1) {
    ShowAward(_bronze, std::nullopt);
    ShowAward(_silver, std::nullopt);
    ShowAward(_gold, awards[0]);
    return;
  }
  // Both indexes exist, as count is 2 or 3 here. Awards {7, 8, 9} give bronze 7, silver 8 and gold
  // 9, or bronze 8, silver 7 and gold 9 right to left; {7, 8} switches gold off.
  ShowAward(_bronze, awards[rightToLeft ? 1 : 0]);
  ShowAward(_silver, awards[rightToLeft ? 0 : 1]);
  ShowAward(_gold, count == 3 ? std::optional<std::uint32_t>(awards[2]) : std::nullopt);
}

void LiveOpsFinishLayoutMedals::Hide() {
  // The same flag as in Show: pictures this layout was not told to fill are left alone.
  if (_needSetAward) {
    for (const auto& view : {_bronze, _silver, _gold}) {
      if (const auto picture = view ? view->GetComponentInChildren<awards::AwardPictureView>() : nullptr) {
        picture->Hide();
      }
    }
  }
  LiveOpsFinishLayoutBase::Hide();
}

}  // namespace tessaly::liveops
