#pragma once

#include <memory>
#include <string>
#include <vector>

#include "tournaments/records/leaderboard_data.h"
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

class TournamentEvent;

/// What the rows of one board share: the rewarded places and the texts' language.
struct PlayerEntryConfig {
  /// The first three places are highlighted.
  static constexpr int HighlightedEntriesCount = 3;
  static constexpr const char* Postfix = "...";

  std::vector<RankInfo> RanksInfo;
  LeaderboardPlayerEntryTheme Theme{/*isWidget=*/false};

  std::string FormatScore(int score) const;
  /// The player's row reads "tournaments_leaderboards_you_pointer"; another name is cut to `maxWidth` with "...".
  /// Either is then shaped for Arabic.
  std::string FormatName(const LeaderboardUserData& user, float maxWidth, const CharacterAdvance& advance) const;
};

/// The rows' config for `tournament`'s board of `type`: the trophies it offers, by place, with their pictures from
/// `ranksInfo`, and the screens' or the widget's colours.
PlayerEntryConfig CreatePlayerEntryConfig(const TournamentEvent& tournament, LeaderboardType type,
                                          const std::vector<RankInfo>& ranksInfo, bool isWidget);

/// One place of a leaderboard: its number (in its trophy's colour on a rewarded place, with the trophy beside it), the
/// name and the score, a highlight behind the player's row and a line between rows.
class LeaderboardPlayerEntryView final : public ui::RecyclerCell {
 public:
  void Describe(base::Fields& fields) override;

  /// `config` must outlive the row's use of it.
  void ConfigureEntryView(const PlayerEntryConfig& config, int index, const LeaderboardUserData& user, bool hasDivider);
  void SetRank(int index, bool isPlayer);
  void SetScore(int score);

  bool IsRanked() const { return _isRanked; }
  bool IsHighlighted() const { return _isHighlighted; }
  const std::string& UserName() const { return _userName; }
  /// The place as the row writes it.
  std::string RankText() const;
  /// The tint behind the player's row is on.
  bool ShowsPlayerHighlight() const;

 private:
  void UpdateView();
  /// The config's colours: highlighted or plain names and scores, the highlight, the line, and the number of a place
  /// without a trophy.
  void ApplyThemed();

  base::Ref<engine::Image> _rankImage;
  base::Ref<engine::Label> _rank;
  base::Ref<engine::PlainText> _username;
  base::Ref<engine::Label> _score;
  base::Ref<engine::Node> _highligher;
  base::Ref<engine::Node> _divider;
  const PlayerEntryConfig* _config = nullptr;
  std::optional<LeaderboardUserData> _userInfo;
  std::string _userName;
  int _index = 0;
  bool _hasDivider = false;
  bool _isRanked = false;
  bool _isHighlighted = false;
};

}  // namespace tessaly::tournaments
