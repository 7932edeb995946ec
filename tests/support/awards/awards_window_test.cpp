/*
 * Opens, operates and closes the awards window among sample windows, with a real manager behind
 * it. StartAwards comes before GrantCups and ShowIsland, which use the manager it makes.
 */
#include "support/awards/awards_window_test.h"

#include "awards/net/awards_meta_manager.h"
#include "awards/register_components.h"
#include "engine/scene/type_registry.h"
#include "ui/transitions/zor_transition.h"

namespace tessaly::test {

AwardsWindowTest::AwardsWindowTest() {
  awards::RegisterComponents(engine::TypeRegistry::Instance());
}

void AwardsWindowTest::StartAwards() {
  Awards.Start();
  // IsUpdating may also be false before the request has begun, so a wait without these frames
  // could end at once.
  RunFrames(2);
  RunUntil([this] { return !Awards.Manager().AwardsMetaManager().IsUpdating(); }, 120);
}

void AwardsWindowTest::GrantCups(int years) {
  std::vector<awards::ClaimAwardModel> claims;
  std::vector<awards::ChallengeAwardValueModel> progress;
  for (int index = 0; index < years * 12; ++index) {
    // Index 14 is the third month of the second year: (2024 + 1) * 100 + 2 + 1 = 202503.
    const auto awardId = static_cast<std::uint32_t>((2024 + index / 12) * 100 + index % 12 + 1);
    claims.push_back({awardId, awards::AwardType::Challenge, false});
    // One month in each three is unfinished, and its place shifts from one three to the next:
    // indexes 2, 4, 6 and 11 in the first year. Their progress is 14, 0, 14 and 21, and the
    // remainder by 28 keeps it below the required 28.
    progress.push_back({awardId, (index + index / 3) % 3 == 2 ? index * 7 % 28 : 28, 28});
  }
  Awards.Manager().ClaimAwards(claims, true);
  Awards.Manager().SetChallengeAwardsValues(progress);
}

void AwardsWindowTest::BeginToOpenAwards(std::optional<awards::AwardsScreenData> data) {
  // Only the first opening sets up the sample scene; with a window already on top, the awards open
  // over it.
  if (!Windows().GetTop()) {
    AddCatalog("awards/window/catalog");
    Start();
    Settle();
  }
  const auto slide =
      std::make_shared<ui::ZorTransition>(ui::ZorTransitionType::Forward, ui::ZorTransitionDirection::DownToUp);
  Windows().Open<awards::AwardsScreenVc>(std::move(data), slide, Windows().IsTablet());
}

void AwardsWindowTest::OpenAwards(std::optional<awards::AwardsScreenData> data) {
  BeginToOpenAwards(std::move(data));
  Settle();
}

void AwardsWindowTest::CloseAwards() {
  PressBack();
  Settle();
}

awards::AwardsWindowContentInnerTablet& AwardsWindowTest::ShowIsland() {
  engine::Node& node = ShowOnBlankWindow("awards/window/island");
  RunFrames();
  auto& island = *node.GetComponent<awards::AwardsWindowContentInnerTablet>();
  island.OnInit(awards::AwardsWindowContentData{&Awards.Manager(), {}, {}});
  island.ShowLogic();
  island.OnSubscribe();
  RunSeconds(0.5);
  return island;
}

void AwardsWindowTest::TapTab(int index) {
  Tap(FindNode("switch/inside/items").Child(index));
  RunSeconds(0.5);
}

}  // namespace tessaly::test
