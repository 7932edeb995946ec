#include "engine/assets/resources.h"
#include "gallery/gallery.h"
#include "prompts/rewarded/buttons/rewarded_special_button.h"
#include "prompts/rewarded/contents/popup_contents.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"
#include "support/prompts/rewarded_test.h"

namespace tessaly {
namespace {

using engine::Resources::Load;
using test::RewardedTest;

GALLERY_SCENE(RewardedTest, rewarded_offer) {
  row.ShowPopup = true;
  Request();
}

// The hint offer as a match shows it: a sheet at the bottom under an even dim, with no opening, as the match names
// no element to leave bright.
GALLERY_SCENE(RewardedTest, rewarded_offer_bottom) {
  row.ShowPopup = row.IsBottomPopup = true;
  row.ShowGraphicBackground = false;
  Request(3);
}

GALLERY_SCENE(RewardedTest, rewarded_offer_custom) {
  row.ShowPopup = row.IsCustomContent = true;
  row.CustomContent = Load<prompts::RewardedPopupContentBase>("prompts/rewarded/contents/counted_picture");
  row.SpecialButton = Load<prompts::RewardedSpecialButtonBase>("prompts/rewarded/buttons/special_button");
  row.SpecialPrice = 20;
  row.SpecialCountReward = 5;
  SetAdsReady(false);
  Request(120);
  test::Tap(test::FindNode("ad_button"));
  RunSeconds(2.3);
}

GALLERY_SCENE(RewardedTest, rewarded_no_ads) {
  SetAdsReady(false);
  Request();
}

GALLERY_SCENE(RewardedTest, rewarded_offline_bottom) {
  row.IsBottomPopup = true;
  row.IsTitleEnabled = false;
  SetAdsReady(false);
  SetOnline(false);
  Request();
}

}  // namespace
}  // namespace tessaly
