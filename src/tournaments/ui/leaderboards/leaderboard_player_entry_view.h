#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/math/vector.h"
#include "tournaments/records/leaderboard_data.h"
#include "tournaments/tournaments_services.h"
#include "tournaments/ui/leaderboards/leaderboard_player_entry_theme.h"
#include "tournaments/ui/name_truncation.h"
#include "tournaments/ui/ranks_info.h"
#include "ui/recycler/recycler_cell.h"

namespace tessaly::engine {
class Image;
class Label;
class Node;
class PlainText;
}  // namespace tessaly::engine

namespace tessaly::tournaments {

class IPlayerAvatarController;
class PlayerAvatarView;
class PlayerEntryFontsProvider;
class TournamentEvent;

/// What the rows of one board share: the rewarded places and the texts' language.
struct PlayerEntryConfig {
  /// The first three places are highlighted.
  static constexpr int HighlightedEntriesCount = 3;
  static constexpr const char* Postfix = "...";

  std::vector<RankInfo> RanksInfo;
  LeaderboardPlayerEntryTheme Theme{/*isWidget=*/false};
  /// The module's; null leaves the rows' fonts as their template has them.
  const PlayerEntryFontsProvider* Fonts = nullptr;
  /// The host's; null gives rows without pictures.
  std::shared_ptr<IPlayerAvatarController> AvatarController;
  /// The settings ask for a special icon beside the score.
  bool UseSpecialIcon = false;
  /// Where the texts come from; without them, scores are bare numbers and names stay unshaped.
  TournamentsServicesPtr Services;

  std::string FormatScore(int score) const;
  /// Another's name cut to `maxWidth` with "...", then shaped by its own script.
  std::string FormatName(const LeaderboardUserData& user, float maxWidth, const CharacterAdvance& advance) const;
  /// Puts the row's name on `label`: the player's row reads "tournaments_leaderboards_you_pointer", a text of the
  /// bundle shown as text from outside; another's is `FormatName` to the label's width.
  void ShowName(engine::PlainText& label, const LeaderboardUserData& user) const;
};

/// The rows' config for `tournament`'s board of `type`: the trophies it offers, by place, with their pictures from
/// `ranksInfo`, the screens' or the widget's colours, and the module's fonts and settings from `services`.
PlayerEntryConfig CreatePlayerEntryConfig(TournamentsServicesPtr services, const TournamentEvent& tournament,
                                          LeaderboardType type, const std::vector<RankInfo>& ranksInfo, bool isWidget);

/// One place of a leaderboard: its number (in its trophy's colour on a rewarded place, with the trophy beside it), the
/// host's picture of the player when it gives one, the name and the score, a highlight behind the player's row and a
/// line between rows. Highlighted places are set bold. The name starts after the picture and ends where the score
/// begins, however long the score is, and so does a special icon beside the score when the settings ask for one.
class LeaderboardPlayerEntryView final : public ui::RecyclerCell {
 public:
  void Describe(base::Fields& fields) override;

  /// `config` must outlive the row's use of it.
  void ConfigureEntryView(const PlayerEntryConfig& config, int index, const LeaderboardUserData& user, bool hasDivider);
  void SetRank(int index, bool isPlayer);
  /// A score from outside, such as the counting one of a change of place, which later redraws keep.
  void SetScore(int score);
  /// Ends the name before the score and the special icon.
  void AdjustScoreAndUsername();

  bool IsRanked() const { return _isRanked; }
  bool IsHighlighted() const { return _isHighlighted; }
  const std::string& UserName() const { return _userName; }
  /// The place as the row writes it.
  std::string RankText() const;
  /// The tint behind the player's row is on.
  bool ShowsPlayerHighlight() const;
  base::Ref<PlayerAvatarView> AvatarView() const { return _avatarView; }

 protected:
  void OnCreate() override;

 private:
  /// The icon of the template beside the score, made once, the first time a config asks for it.
  void TryMakeSpecialIcon();
  void UpdateView();
  /// The name's offsets as the template has them, once.
  void TakeDefaultOffsets();
  /// Creates the host's view once, or drops it for a board without pictures, and asks for the player's picture.
  void UpdateAvatar();
  /// Bold places for the player and the rewarded places, bold scores and names for the highlighted ones.
  void ApplyTextFont(bool isPlayer);
  /// The config's colours: highlighted or plain names and scores, the highlight, the line, and the number of a place
  /// without a trophy.
  void ApplyThemed();

  base::Ref<engine::Image> _rankImage;
  base::Ref<engine::Node> _specialIconTemplate;
  float _specialIconPaddingToRight = 0;
  float _specialIconPaddingToLeft = 0;
  float _avatarPaddingToRight = 8;
  base::Ref<engine::Label> _rank;
  base::Ref<engine::PlainText> _username;
  base::Ref<engine::Label> _score;
  base::Ref<engine::Node> _highligher;
  base::Ref<engine::Node> _divider;
  const PlayerEntryConfig* _config = nullptr;
  /// The name's offsets as the template has them.
  engine::Vec2 _defaultMinOffset;
  engine::Vec2 _defaultMaxOffset;
  bool _hasDefaultOffsets = false;
  base::Ref<engine::Node> _specialIcon;
  base::Ref<PlayerAvatarView> _avatarView;
  bool _isManualScore = false;
  int _manualScore = 0;
  std::optional<LeaderboardUserData> _userInfo;
  std::string _userName;
  int _index = 0;
  bool _hasDivider = false;
  bool _isRanked = false;
  bool _isHighlighted = false;
};

}  // namespace tessaly::tournaments
