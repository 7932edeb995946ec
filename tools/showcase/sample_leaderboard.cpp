/*
 * Fills a recycling scroll view with made-up places. Show sets the count, makes this the delegate
 * and reloads; the scroll view then asks GetCellView for a row by its 0-based index, and SetData
 * writes that place into it.
 */
#include "showcase/sample_leaderboard.h"

#include <array>
#include <string>

#include "engine/scene/node.h"
#include "engine/text/label.h"

namespace tessaly::showcase {
namespace {

constexpr std::array kNames{"Mira Kestrel", "Odo Varga",  "Lina Sol",    "Teo Marsh",  "Ines Dahl",  "Ravi Quill",
                            "Noor Hadid",   "Ben Oakes",  "Yuki Tern",   "Sara Vell",  "Omar Reyes", "Ada Finch",
                            "Jonah Pike",   "Lea Brandt", "Kofi Mensah", "Elif Aydin", "Max Thorne"};

/// Falls with the place, so that the board reads in order.
int ScoreOf(int place) {
  // Place 0 has 98765 and place 999, the last one by default, has 1862; from place 1019 on the
  // scores are negative.
  return 98765 - place * 97;
}

}  // namespace

void SampleLeaderboardRow::Describe(base::Fields& fields) {
  RecyclerCell::Describe(fields);
  fields.Required("rank", _rank);
  fields.Required("name", _name);
  fields.Required("score", _score);
  fields.Required("podium", _podium);
  fields.Required("player", _player);
}

void SampleLeaderboardRow::SetData(int place, bool isPlayer) {
  // A row is reused for other places, so every part is set each time, the podium and player nodes
  // also when they must go off.
  _place = place;
  _rank->SetText(std::to_string(place + 1));
  // The number tells rows with the same name apart. The player's own row says "You" in the player's language.
  _name->SetText(std::string(kNames[place % kNames.size()]) + " " + std::to_string(place + 1));
  _name->GetNode().SetActive(!isPlayer);
  _score->SetText(std::to_string(ScoreOf(place)));
  _podium->SetActive(place < 3);
  _player->SetActive(isPlayer);
}

void SampleLeaderboard::Describe(base::Fields& fields) {
  fields.Required("scroller", _scroller);
  fields.Required("row", _row);
  fields.Optional("count", _count);
  fields.Optional("playerIndex", _playerIndex);
}

void SampleLeaderboard::Show(int count) {
  _count = count;
  // The count and the delegate must be in place before the reload, which depends on them.
  _scroller->SetDelegate(this);
  _scroller->ReloadData(0);
}

ui::RecyclerCell& SampleLeaderboard::GetCellView(ui::RecyclingScrollView& scroller, int dataIndex) {
  auto& row = static_cast<SampleLeaderboardRow&>(scroller.GetCellView(*_row));
  // A _playerIndex outside the count marks no row as the player's.
  row.SetData(dataIndex, dataIndex == _playerIndex);
  return row;
}

}  // namespace tessaly::showcase
