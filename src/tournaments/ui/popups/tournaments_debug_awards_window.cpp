/*
 * Turns the ids typed into the field into award claims when the button is pressed. The text is
 * parsed first; a routine then asks the awards manager for one thumbnail per id and waits, frame
 * by frame, until each request is answered. After that it claims the ids in one call. Disabling
 * the window stops the routine, so a claim that is still waiting is dropped.
 */
#include "tournaments/ui/popups/tournaments_debug_awards_window.h"

#include <charconv>
#include <memory>

#include "awards/core/awards_manager.h"
#include "base/fields.h"
#include "engine/widgets/button.h"
#include "engine/widgets/text_input.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/tournaments_awards_controller.h"

namespace tessaly::tournaments {

std::vector<std::uint32_t> ParseDebugAwardIds(std::string_view text) {
  std::vector<std::uint32_t> ids;
  for (std::size_t start = 0;;) {
    const std::size_t end = text.find(' ', start);
    const std::string_view piece = text.substr(start, end == std::string_view::npos ? end : end - start);
    std::uint32_t id = 0;
    const auto [last, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    // The number must fill the whole piece: "12 7x 5" gives 12, 0, 5, and 4294967296 is out of
    // range and gives 0. An empty text gives a single 0.
    ids.push_back(error == std::errc() && last == piece.data() + piece.size() ? id : 0);
    if (end == std::string_view::npos) return ids;
    start = end + 1;
  }
}

void TournamentsDebugAwardsWindow::Describe(base::Fields& fields) {
  Component::Describe(fields);
  fields.Required("awardButton", _awardButton);
  fields.Required("awardIdField", _awardIdField);
}

void TournamentsDebugAwardsWindow::OnEnable() {
  _awardButton->Clicked.Subscribe(this, &TournamentsDebugAwardsWindow::SetAward);
}

void TournamentsDebugAwardsWindow::OnDisable() {
  _awardButton->Clicked.UnsubscribeAll(this);
  StopAllRoutines();
}

std::shared_ptr<awards::AwardsManager> TournamentsDebugAwardsWindow::Awards() const {
  // Data set by the host wins, even when its manager is null; the module's services are asked only
  // when there is no such data.
  if (_data) return _data->AwardsManager;
  return _services && _services->EnabledRoot() ? _services->Awards() : nullptr;
}

void TournamentsDebugAwardsWindow::SetAward() {
  if (Awards()) StartRoutine(ClaimWhenPicturesAreIn(ParseDebugAwardIds(_awardIdField->Text())));
}

engine::Routine TournamentsDebugAwardsWindow::ClaimWhenPicturesAreIn(std::vector<std::uint32_t> ids) {
  const std::shared_ptr<awards::AwardsManager> manager = Awards();
  // The answers may outlive the window: they only count, and give every picture back.
  auto answered = std::make_shared<std::size_t>(0);
  // A repeated id gets its own request, and a failure counts as an answer too; otherwise the count
  // would stay below `ids.size()` and the wait would not end.
  for (const std::uint32_t id : ids) {
    manager->ProvideSprite(
        id, awards::AwardResourceType::Thumbnail,
        [manager, answered](const base::Ref<engine::Sprite>& sprite) {
          ++*answered;
          manager->ReleaseSprite(sprite);
        },
        [answered] { ++*answered; });
  }
  while (*answered < ids.size()) co_await engine::NextFrame();
  std::vector<awards::ClaimAwardModel> claims;
  for (const std::uint32_t id : ids) claims.push_back(TournamentsAwardsHelper::GetClaimAwardModel(id));
  manager->ClaimAwards(claims, /*saveAwardsData=*/true);
}

}  // namespace tessaly::tournaments
