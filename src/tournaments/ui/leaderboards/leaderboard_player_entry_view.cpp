#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"

#include "base/fields.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/plain_text.h"
#include "presentation/localization/localization_controller.h"
#include "tournaments/tournament_event.h"

namespace tessaly::tournaments {

std::string PlayerEntryConfig::FormatScore(int score) const {
  const auto texts = presentation::LocalizationControllerBase::Instance();
  return texts ? texts->NumberFormatter().FormatNumber(score, "N0") : std::to_string(score);
}

std::string PlayerEntryConfig::FormatName(const LeaderboardUserData& user, float maxWidth,
                                          const CharacterAdvance& advance) const {
  const auto texts = presentation::LocalizationControllerBase::Instance();
  if (user.IsPlayer())
    return texts ? texts->ForDisplay(texts->GetValueByKey("tournaments_leaderboards_you_pointer")) : "";
  const std::string name = TrunkedText(user.Name(), Postfix, maxWidth, advance);
  return texts ? texts->ForDisplay(name) : name;
}

PlayerEntryConfig CreatePlayerEntryConfig(const TournamentEvent& tournament, LeaderboardType type,
                                          const std::vector<RankInfo>& ranksInfo, bool isWidget) {
  const auto trophies = tournament.AvailableTrophies().find(type);
  // A board whose trophies never came has no rewarded places.
  return {.RanksInfo = trophies == tournament.AvailableTrophies().end() ? std::vector<RankInfo>()
                                                                        : CreateRanksInfo(trophies->second, ranksInfo),
          .Theme = LeaderboardPlayerEntryTheme(isWidget)};
}

void LeaderboardPlayerEntryView::Describe(base::Fields& fields) {
  RecyclerCell::Describe(fields);
  fields.Optional("rankImage", _rankImage);
  fields.Required("rank", _rank);
  fields.Required("username", _username);
  fields.Required("score", _score);
  fields.Optional("highligher", _highligher);
  fields.Optional("divider", _divider);
}

void LeaderboardPlayerEntryView::ConfigureEntryView(const PlayerEntryConfig& config, int index,
                                                    const LeaderboardUserData& user, bool hasDivider) {
  _config = &config;
  _index = index;
  _userInfo = user;
  _hasDivider = hasDivider;
  UpdateView();
}

void LeaderboardPlayerEntryView::UpdateView() {
  if (!_userInfo || !_config) return;
  const LeaderboardUserData& user = *_userInfo;
  SetRank(_index, user.IsPlayer());
  _score->SetText(_config->FormatScore(user.Score()));
  const engine::PlainText& nameText = *_username;
  _userName = _config->FormatName(user, _username->GetNode().LocalRect().width,
                                  [&nameText](char32_t character) { return nameText.Advance(character); });
  _username->SetText(_userName);
  if (_highligher) _highligher->SetActive(user.IsPlayer());
  if (_divider) _divider->SetActive(_hasDivider);
  ApplyThemed();
}

void LeaderboardPlayerEntryView::ApplyThemed() {
  const LeaderboardPlayerEntryTheme& theme = _config->Theme;
  const engine::Color text = _isHighlighted ? theme._entryTitleHighlightedColor : theme._entryTitleColor;
  _username->SetColor(text);
  _score->SetColor(text);
  if (!_isRanked) _rank->SetColor(text);
  if (_highligher) {
    if (const auto graphic = _highligher->GetComponent<engine::Graphic>()) graphic->SetColor(theme._entrySelectorColor);
  }
  if (_divider) {
    if (const auto graphic = _divider->GetComponent<engine::Graphic>()) graphic->SetColor(theme._entryDividerColor);
  }
}

void LeaderboardPlayerEntryView::SetRank(int index, bool isPlayer) {
  const std::vector<RankInfo>& ranks = _config ? _config->RanksInfo : std::vector<RankInfo>();
  _isRanked = index >= 0 && index < static_cast<int>(ranks.size());
  _isHighlighted = index < PlayerEntryConfig::HighlightedEntriesCount || isPlayer;
  if (_rankImage) {
    _rankImage->SetEnabled(_isRanked);
    if (_isRanked) _rankImage->SetSprite(ranks[index].sprite);
  }
  if (_isRanked) _rank->SetColor(ranks[index].color);
  _rank->SetText(std::to_string(index + 1));
}

std::string LeaderboardPlayerEntryView::RankText() const {
  return _rank->Text();
}

bool LeaderboardPlayerEntryView::ShowsPlayerHighlight() const {
  return _highligher && _highligher->IsActive();
}

void LeaderboardPlayerEntryView::SetScore(int score) {
  if (_config) _score->SetText(_config->FormatScore(score));
}

}  // namespace tessaly::tournaments
