/*
 * Fills one leaderboard row from a config shared by the board and a user record of its own.
 * ConfigureEntryView stores both and runs UpdateView, which works out the rank flags, measures the
 * score and the picture, and only then fits the name into the room left between them. Fonts and
 * colours follow from the flags that SetRank sets. Pictures arrive through a callback, which
 * checks that the row still shows the user it was asked for.
 */
#include "tournaments/ui/leaderboards/leaderboard_player_entry_view.h"

#include <cmath>
#include <utility>

#include "base/fields.h"
#include "engine/drawing/graphic.h"
#include "engine/drawing/image.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"
#include "engine/text/font.h"
#include "engine/text/label.h"
#include "engine/text/outside_text.h"
#include "engine/text/plain_text.h"
#include "presentation/labels/localized_text_component.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/text_helpers/outside_text.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_controller.h"
#include "tournaments/ui/leaderboards/player_avatar_view.h"
#include "tournaments/ui/leaderboards/player_entry_fonts_provider.h"

namespace tessaly::tournaments {

std::string PlayerEntryConfig::FormatScore(int score) const {
  return Services ? Services->Texts().FormatNumber(score) : std::to_string(score);
}

std::string PlayerEntryConfig::FormatName(const LeaderboardUserData& user, float maxWidth,
                                          const CharacterAdvance& advance) const {
  // Cleaning comes before the cut, so removed characters use up none of maxWidth, and shaping
  // comes last, on the name as cut.
  const TournamentsTexts texts = Services ? Services->Texts() : TournamentsTexts();
  // A name is the player's own choice: it is laid out as plain text, without the characters that could turn its line
  // around or hide in it, and reads by its own script in any language, its cut at its end.
  const std::string name = TrunkedText(engine::PlainOutsideText(user.Name()), Postfix, maxWidth, advance);
  return presentation::ShapeOutsideText(name, texts.Language());
}

void PlayerEntryConfig::ShowName(engine::PlainText& label, const LeaderboardUserData& user) const {
  if (user.IsPlayer()) {
    const TournamentsTexts texts = Services ? Services->Texts() : TournamentsTexts();
    texts.Show(label, texts.Text("tournaments_leaderboards_you_pointer"));
    return;
  }
  // A recycled label may last have shown the player's text through Show, so it is released before
  // another name is set.
  presentation::ReleaseOutsideText(label);
  // The width is read at this moment, so the label's offsets must already be final; UpdateView
  // calls AdjustScoreAndUsername first for this reason.
  label.SetText(FormatName(user, label.GetNode().LocalRect().width,
                           [&label](char32_t character) { return label.Advance(character); }));
}

PlayerEntryConfig CreatePlayerEntryConfig(TournamentsServicesPtr services, const TournamentEvent& tournament,
                                          LeaderboardType type, const std::vector<RankInfo>& ranksInfo, bool isWidget) {
  const auto trophies = tournament.AvailableTrophies().find(type);
  // A board whose trophies never came has no rewarded places.
  const TournamentsController* root = services ? services->Root() : nullptr;
  // Fonts and settings come only from an enabled module, while the avatar controller needs just a
  // root. With a disabled module, Fonts is null and UseSpecialIcon is false.
  const TournamentsController* enabled = root && root->IsEnabled() ? root : nullptr;
  return {.RanksInfo = trophies == tournament.AvailableTrophies().end() ? std::vector<RankInfo>()
                                                                        : CreateRanksInfo(trophies->second, ranksInfo),
          .Theme = LeaderboardPlayerEntryTheme(isWidget),
          .Fonts = enabled ? &enabled->FontsProvider() : nullptr,
          .AvatarController = root ? root->Data().AvatarController : nullptr,
          .UseSpecialIcon = enabled && enabled->Settings().UseSpecialIconOnPlayers,
          .Services = std::move(services)};
}

void LeaderboardPlayerEntryView::Describe(base::Fields& fields) {
  RecyclerCell::Describe(fields);
  fields.Optional("rankImage", _rankImage);
  fields.Optional("specialIconTemplate", _specialIconTemplate);
  fields.Optional("specialIconPaddingToRight", _specialIconPaddingToRight);
  fields.Optional("specialIconPaddingToLeft", _specialIconPaddingToLeft);
  fields.Optional("avatarPaddingToRight", _avatarPaddingToRight);
  // The rank, name and score are used below without a null check and so are required; the optional
  // nodes are tested before use.
  fields.Required("rank", _rank);
  fields.Required("username", _username);
  fields.Required("score", _score);
  fields.Optional("highligher", _highligher);
  fields.Optional("divider", _divider);
}

void LeaderboardPlayerEntryView::TakeDefaultOffsets() {
  // The first call records the offsets and later ones return at once. AdjustScoreAndUsername
  // overwrites the label's offsets, so reading them again would add the score's width on top of
  // itself at every redraw.
  if (std::exchange(_hasDefaultOffsets, true)) return;
  _defaultMinOffset = _username->GetNode().OffsetMin();
  _defaultMaxOffset = _username->GetNode().OffsetMax();
}

void LeaderboardPlayerEntryView::OnCreate() {
  TakeDefaultOffsets();
}

void LeaderboardPlayerEntryView::TryMakeSpecialIcon() {
  // The first test keeps a recycled row to a single icon.
  if (_specialIcon || !_config->UseSpecialIcon || !_specialIconTemplate) return;
  _specialIcon = &engine::Instantiate(*_specialIconTemplate, &GetNode());
  _specialIcon->SetActive(true);
}

void LeaderboardPlayerEntryView::ConfigureEntryView(const PlayerEntryConfig& config, int index,
                                                    const LeaderboardUserData& user, bool hasDivider) {
  _config = &config;
  // The icon has to exist before UpdateView, which counts its width when it places the end of the
  // name.
  TryMakeSpecialIcon();
  _index = index;
  _userInfo = user;
  _hasDivider = hasDivider;
  UpdateView();
}

void LeaderboardPlayerEntryView::UpdateView() {
  if (!_userInfo || !_config) return;
  const LeaderboardUserData& user = *_userInfo;
  // SetRank goes first because it applies the fonts, on which the score's measured width depends,
  // and sets the flags that ApplyThemed reads.
  SetRank(_index, user.IsPlayer());
  _score->SetText(_config->FormatScore(user.Score()));
  UpdateAvatar();
  AdjustScoreAndUsername();
  _config->ShowName(*_username, user);
  // Read back from the label, so UserName gives the cut name or the player's pointer text, not the
  // record's name.
  _userName = _username->Text();
  if (_highligher) _highligher->SetActive(user.IsPlayer());
  if (_divider) _divider->SetActive(_hasDivider);
  ApplyThemed();
  // Replaces the record's score, written above, with the one given to SetScore.
  if (_isManualScore) SetScore(_manualScore);
}

void LeaderboardPlayerEntryView::UpdateAvatar() {
  const std::shared_ptr<IPlayerAvatarController>& controller = _config->AvatarController;
  if (!controller) {
    if (_avatarView) _avatarView->GetNode().Destroy();
    // A null view also makes AdjustScoreAndUsername reserve no room for a picture.
    _avatarView = nullptr;
    return;
  }
  // The view is made once and reused as the row is recycled; the stage and the picture are asked
  // for on every fill. A controller without a template leaves the row without a picture, and
  // nothing is loaded.
  if (!_avatarView) {
    const base::Ref<PlayerAvatarView> original = controller->AvatarViewTemplate();
    if (!original) return;
    _avatarView = &engine::Instantiate(*original, &GetNode());
    engine::Node& node = _avatarView->GetNode();
    node.SetActive(true);
    node.SetAnchors({0, 0.5f}, {0, 0.5f});
    node.SetPivot({0, 0.5f});
    node.SetAnchoredPosition({_defaultMinOffset.x, 0});
  }
  const std::string& name = _userInfo->Name();
  const bool isPlayer = _userInfo->IsPlayer();
  _avatarView->Init(controller->GetUserStage(name, isPlayer));
  // The answer may come after the row has changed, so the row, its view and its record are tested
  // in that order before the picture is set.
  controller->LoadUserAvatar(name, isPlayer,
                             [row = base::Ref(this), record = _userInfo->Row](base::Ref<engine::Sprite> picture) {
                               // A recycled row that went on to another player ignores the picture of the one it
                               // showed.
                               if (!row || !row->_avatarView || !row->_userInfo || row->_userInfo->Row != record)
                                 return;
                               row->_avatarView->SetAvatar(picture);
                             });
}

void LeaderboardPlayerEntryView::ApplyThemed() {
  const LeaderboardPlayerEntryTheme& theme = _config->Theme;
  const engine::Color text = _isHighlighted ? theme._entryTitleHighlightedColor : theme._entryTitleColor;
  _username->SetColor(text);
  _score->SetColor(text);
  // A ranked place keeps the trophy colour that SetRank gave its number.
  if (!_isRanked) _rank->SetColor(text);
  if (_highligher) {
    if (const auto graphic = _highligher->GetComponent<engine::Graphic>()) graphic->SetColor(theme._entrySelectorColor);
  }
  if (_divider) {
    if (const auto graphic = _divider->GetComponent<engine::Graphic>()) graphic->SetColor(theme._entryDividerColor);
  }
}

void LeaderboardPlayerEntryView::SetRank(int index, bool isPlayer) {
  // The conditional yields a temporary vector in either case, which the reference keeps alive
  // until the method ends.
  const std::vector<RankInfo>& ranks = _config ? _config->RanksInfo : std::vector<RankInfo>();
  _isRanked = index >= 0 && index < static_cast<int>(ranks.size());
  // The index counts from zero: index 2, shown as "3", is highlighted for anyone, index 3 only for
  // the player. Being ranked is separate, so with two trophies index 2 is highlighted but not
  // ranked.
  _isHighlighted = index < PlayerEntryConfig::HighlightedEntriesCount || isPlayer;
  if (_rankImage) {
    // Turning the image off matters for a recycled row, which may still carry the trophy of its
    // former place.
    _rankImage->SetEnabled(_isRanked);
    if (_isRanked) _rankImage->SetSprite(ranks[index].sprite);
  }
  if (_isRanked) _rank->SetColor(ranks[index].color);
  _rank->SetText(std::to_string(index + 1));
  // Comes after both flags are set, since they choose between bold and plain.
  ApplyTextFont(isPlayer);
}

namespace {
// A label that follows the language keeps the style through later font changes; another takes the font as it is now.
void ApplyStyle(engine::TextGraphic& text, const PlayerEntryFontsProvider& fonts, bool isBold) {
  // Without a localized component and without a font from the provider, the text keeps the font it
  // has.
  if (const auto localized = text.GetNode().GetComponent<presentation::LocalizedTextComponent>()) {
    localized->EnsureStarted();
    localized->SetFontStyle(isBold ? PlayerEntryFontsProvider::BoldFontStyle
                                   : PlayerEntryFontsProvider::DefaultFontStyle);
  } else if (presentation::ITextFont* font = fonts.GetTextFont(isBold)) {
    font->ApplyTo(text);
  }
}
}  // namespace

void LeaderboardPlayerEntryView::ApplyTextFont(bool isPlayer) {
  const PlayerEntryFontsProvider* fonts = _config ? _config->Fonts : nullptr;
  if (!fonts) return;
  // The number is bold by trophy, the score and name by highlight: on a board with two trophies,
  // another user's third place has a plain number beside a bold name.
  ApplyStyle(*_rank, *fonts, isPlayer || _isRanked);
  ApplyStyle(*_score, *fonts, _isHighlighted);
  // A plain font, when the provider has one, then replaces the font that this style gave the name.
  ApplyStyle(*_username, *fonts, _isHighlighted);
  // A missing plain font leaves the name's as it was.
  if (const base::Ref<engine::Font>& plain = fonts->GetPlainFont(_isHighlighted)) _username->SetFont(plain);
  // Copied after the styles are applied, so that the name matches the score's size as it now
  // stands.
  _username->SetFontSize(_score->FontSize());
}

void LeaderboardPlayerEntryView::AdjustScoreAndUsername() {
  // A row filled before its first activation, inside an inactive list, comes here before its created hook.
  TakeDefaultOffsets();
  const float scoreWidth = _score->PreferredWidth();
  float iconRoom = 0;
  if (_specialIcon) {
    const engine::Node& score = _score->GetNode();
    // The icon stands left of the score's text: with the score at x -10, a width of 40 and a right
    // padding of 5, it goes to -55.
    _specialIcon->SetAnchoredPosition(
        {score.AnchoredPosition().x - scoreWidth - _specialIconPaddingToRight, _specialIcon->AnchoredPosition().y});
    iconRoom = _specialIcon->LocalRect().width + _specialIconPaddingToLeft + _specialIconPaddingToRight;
  }
  // The name starts after the picture, where there is one.
  const float avatarRoom = _avatarView ? _avatarView->GetNode().LocalRect().width + _avatarPaddingToRight : 0;
  // The sum below is built from positive sizes and then given the side of the template's offset.
  // With a default of -16, a score 40 wide and 29 for the icon, the name's right offset becomes
  // -85.
  const float sign = _defaultMaxOffset.x < 0 ? -1.f : 1.f;
  _username->GetNode().SetOffsets(
      {avatarRoom + _defaultMinOffset.x, _defaultMinOffset.y},
      {(scoreWidth + iconRoom + std::abs(_defaultMaxOffset.x)) * sign, _defaultMaxOffset.y});
}

std::string LeaderboardPlayerEntryView::RankText() const {
  return _rank->Text();
}

bool LeaderboardPlayerEntryView::ShowsPlayerHighlight() const {
  // Tells whether the tint node is active, which UpdateView does for the player's row alone;
  // IsHighlighted is also true for the first three places.
  return _highligher && _highligher->IsActive();
}

void LeaderboardPlayerEntryView::SetScore(int score) {
  _isManualScore = true;
  _manualScore = score;
  // Before a config is set the number is only kept, and UpdateView writes it later. The end of the
  // name does not move here; AdjustScoreAndUsername does that.
  if (_config) _score->SetText(_config->FormatScore(score));
}

}  // namespace tessaly::tournaments
