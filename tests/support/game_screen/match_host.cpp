/*
 * Hosts a match inside a window that a test opens. `Open` builds the match under the window's
 * node, and `PlayShow` fits and uncovers the field, connects the buttons and the match's events,
 * and starts the game. From then on taps go to the match, and its events come back to the buttons,
 * to the stored match and to `result` and `endings`. Each changed snapshot is saved to the stored
 * match, and completion clears it.
 */
#include "support/game_screen/match_host.h"

#include "base/unicode.h"
#include "core/di/project_context.h"
#include "engine/assets/resources.h"
#include "engine/drawing/image.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "engine/tween/tweens.h"
#include "game/dictionary/word_definitions.h"
#include "game/match/game_ui_locker.h"
#include "game/saving/game_profile_manager.h"
#include "game/saving/match_profile_manager.h"
#include "game_screen/controls/definition_view.h"
#include "game_screen/controls/hint_button.h"
#include "game_screen/controls/shuffle_button.h"
#include "game_screen/controls/sumbit_button.h"
#include "game_screen/host/game_data.h"
#include "game_screen/intro/extra_points_animation.h"
#include "game_screen/match/game_manager.h"
#include "game_screen/popups/definition_window_view_controller.h"
#include "game_screen/popups/zor_popup_provider.h"
#include "game_screen/texts/tessaly_localization_controller.h"
#include "game_screen/window/game_field_layout.h"
#include "game_screen/window/game_ui_blocker.h"
#include "game_screen/window/game_window_components_provider.h"
#include "support/platform/platform_test.h"
#include "ui/buttons/zor_button.h"
#include "ui/windows/i_windows_manager.h"

namespace tessaly::test {

using namespace game_screen;

namespace {

game::MatchProfileManager& StoredMatch() {
  return PlatformTest::Service<game::MatchProfileManager>();
}

}  // namespace

// Must run before `PlayShow`, which uses the references gathered here. The match is instantiated
// as a child of the window's node, so it belongs to the window's part of the scene.
void MatchHost::Open(bool isTutorialLevel) {
  engine::Node& node = GetNode();
  _field = node.GetComponent<GameWindowComponentsProvider>();
  _hint = node.GetComponentInChildren<HintButton>();
  _shuffle = node.GetComponentInChildren<ShuffleButton>();
  _match = &engine::Instantiate(engine::Resources::Require<GameManager>("game_screen/match/game_manager"), &node);

  DefaultGameData gameData(game::GameStartSource::MenuNewGame);
  gameData.IsTutorial = isTutorialLevel;
  _match->Init(*_field, gameData, node.GetComponent<GameFieldLayout>());
  // When the bot moves first, its lock is put on here, before `ConnectMatch` has subscribed to the
  // locker; `ConnectMatch` makes up for that by reading the locker's state once. With a
  // single-tooltip tutorial active, the Bot lock is left as `Init` set it.
  if (!_match->IsSingleTooltipTutorialActive()) {
    _match->GameUiLocker()->SetBlocker(game::GameUiLockType::Bot, _match->IsBot());
  }
}

// `showLogic` runs on each show, but the rest only until the game has started, since a second pass
// would subscribe the handlers again. On the first show `onComplete` is handed to the routine,
// which calls it after the cover has faded.
void MatchHost::PlayShow(base::Action showLogic, base::Action onComplete) {
  showLogic();
  // Coming back from a popup, the field is as it was left.
  if (_isStarted) return onComplete();
  const auto texts = core::ProjectContext::GetInstance<TessalyLocalizationController>();
  GetNode().Find("content/body/navigation/title")->GetComponent<engine::Label>()->SetText(texts->GetLevelTitle(1));
  // These are starting values, shown until the match reports its own: Submit is greyed out without
  // a glow, and disabled while the bot is to move.
  ShowSubmit(!_match->IsBot(), true, false);
  ShowSecondaryButtons(_match->IsHintEnabled(), _match->IsShuffleEnabled());
  StartRoutine(ShowField(std::move(onComplete)));
}

engine::Routine MatchHost::ShowField(base::Action onComplete) {
  constexpr float kFade = 0.1f;
  const auto introduction = GetNode().GetComponentInChildren<ExtraPointsAnimation>();
  const auto cover = GetNode().Find("cover")->GetComponent<engine::Image>();
  introduction->Init(_field->Board());
  // The layout is awaited before the fade begins, so the field has its final size by the time the
  // cover lets it be seen.
  co_await GetNode().GetComponent<GameFieldLayout>()->FitToWindow();
  engine::Tweens::Fade(*cover, 0, kFade).Eased(engine::Ease::Linear);
  co_await engine::Seconds(kFade);

  cover->GetNode().SetActive(false);
  // Input is locked from here until the callback given to `TryPlay` below, so that taps do not
  // reach the field during the introduction.
  introduction->LockInput(true);
  onComplete();
  // Both connections come before `StartGame`, so that events raised by the start already reach the
  // buttons, the blocker and the stored match.
  ConnectButtons();
  ConnectMatch();
  // The flag and `StartGame` stand between the same two `co_await`s, so a test that polls
  // `IsStarted` between frames finds the game started too.
  _isStarted = true;
  _match->StartGame();
  co_await engine::NextFrame();
  introduction->TryPlay([introduction] { introduction->LockInput(false); });
}

// Submit goes straight to the match. Hint and shuffle pass through this window first, because
// their use has to be counted in the stored match.
void MatchHost::ConnectButtons() {
  _field->SumbitButton().ZorButton().Subscribe(_match.Get(), &GameManager::Submit);
  _hint->ZorButton().Subscribe(this, &MatchHost::OnHint);
  _shuffle->ZorButton().Subscribe(this, &MatchHost::OnShuffle);
  _field->DefinitionView().GetNode().GetComponent<ui::ZorButton>()->Subscribe(this, &MatchHost::OnDefinition);
}

void MatchHost::ConnectMatch() {
  game::GameUiLocker& locker = *_match->GameUiLocker();
  GameUiBlocker& blocker = _field->GameUiBlocker();
  locker.BlockUi.Subscribe(&blocker, &GameUiBlocker::SetUiBlocked);
  locker.BlockButtons.Subscribe(&blocker, &GameUiBlocker::SetButtonsBlocked);
  // The subscriptions pass on later changes only, so a lock that is already on, such as the Bot
  // lock from `Open`, is handed to the blocker here.
  blocker.SetUiBlocked(locker.AnyLockActive());

  _match->DataChanged.Subscribe([](const game::MatchProfileData& snapshot) { StoredMatch().SaveData(snapshot); });
  _match->SubmitButtonStatusChanged.Subscribe(this, &MatchHost::ShowSubmit);
  _match->SecondaryButtonsInteractivityChanged.Subscribe(this, &MatchHost::ShowSecondaryButtons);
  _match->ShuffleButtonStatusChanged.Subscribe(_shuffle.Get(), &ShuffleButton::SetMode);
  // The result is copied into the window before the stored match is cleared, so a test can still
  // read it afterwards.
  _match->GameCompleted.Subscribe(this, [this](const WinScreenGameInfo& info) {
    result = info;
    endings.push_back("completed");
    StoredMatch().ClearData();
  });
  _match->Win.Subscribe(this, [this] { endings.push_back("win"); });
}

void MatchHost::ShowSubmit(bool isEnabled, bool isGreyOut, bool isGlow) {
  _field->SumbitButton().SetEnabled(isEnabled);
  _field->SumbitButton().SetGreyOutAndGlow(isGreyOut, isGlow);
}

void MatchHost::ShowSecondaryButtons(bool isHintEnabled, bool isShuffleEnabled) {
  _hint->SetEnabled(isHintEnabled);
  _shuffle->SetEnabled(isShuffleEnabled);
}

void MatchHost::OnHint() {
  auto& profile = PlatformTest::Service<game::GameProfileManager>();
  // The count is tested first, so with no hints left the match is not asked at all. A hint is
  // charged only when the match gives one: with 3 left, a success leaves 2 and a refusal leaves 3.
  if (profile.HintsCount() == 0 || !_match->Hint()) return;
  StoredMatch().HintUsed();
  profile.SetHintsCount(profile.HintsCount() - 1);
}

void MatchHost::OnShuffle() {
  // One button has two jobs. Its mode at the moment of the tap decides both which use is recorded
  // and which action runs.
  if (_match->ShuffleButtonMode() == ShuffleButtonMode::Recall) {
    StoredMatch().RecallUsed();
    _match->Recall();
  } else {
    StoredMatch().ShuffleUsed(false);
    _match->Shuffle();
  }
}

void MatchHost::OnDefinition() {
  const std::string& word = _field->DefinitionView().CurrentWord();
  const auto& definitions = PlatformTest::Service<game::WordDefinitions>();
  // `IsWordInDictionary` is called for the flag it fills, and its own answer is not used. The flag
  // picks the source of the definition and is passed on to the window.
  bool isOxford = false;
  _match->DictionaryManager().IsWordInDictionary(word, isOxford);
  const std::string text =
      (isOxford ? definitions.GetDefinitionsFromOxford(word) : definitions.GetDefinitions(word)).value_or("");
  // A missing definition has become an empty text above, so both cases end here, with the disk
  // space popup in place of the definition.
  if (text.empty()) return ZorPopupProvider().OpenNoDiskSpacePopup(*_manager);
  _manager->Open<DefinitionWindowViewController>(DefinitionWindowSettings{base::ToUpper(word), text, isOxford}, true);
}

}  // namespace tessaly::test
