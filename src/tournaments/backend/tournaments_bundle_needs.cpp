/*
 * States once what the tournaments' screens need from a downloaded bundle, and checks both sides
 * against that statement. HoldsTournamentsBundle applies it to the bytes, and
 * ExpectTournamentsBundleStated applies it to the names that the code reads. A text shown by a new
 * key in code has to be added to kCodeTexts, or the second check reports it.
 */
#include "tournaments/backend/tournaments_bundle_needs.h"

#include <array>

#include "tournaments/backend/tournaments_bundle_data.h"
#include "tournaments/tournaments_host_contract.h"

namespace tessaly::tournaments {
namespace {

/// The texts that the screens' code shows by a key of its own, which it reads through `TournamentsTexts`. The keys that
/// the module's settings name are stated from the settings' fields.
constexpr std::array kCodeTexts = {
    "tournaments_active_timer_d",
    "tournaments_active_timer_h",
    "tournaments_active_timer_m",
    "tournaments_active_timer_s",
    "tournaments_finish_award",
    "tournaments_leaderboards_tab_0",
    "tournaments_leaderboards_tab_1",
    "tournaments_leaderboards_you_pointer",
    "tournaments_no_internet_description",
    "tournaments_no_internet_description_leaderboards",
    "tournaments_no_internet_title",
    "tournaments_ok",
    "tournaments_smth_wrong_popup_button",
    "tournaments_smth_wrong_popup_text",
    "tournaments_smth_wrong_popup_title",
    "tournaments_widget_best_score",
    "tournaments_widget_calibration_no_internet",
    "tournaments_widget_place",
    "tournaments_widget_position",
    "tournaments_widget_title",
    "tournaments_widget_title_1",
    "tournaments_widget_total_score",
    "tournaments_win_screen_retry_button",
};

}  // namespace

net::PackageNeeds TournamentsBundleNeeds() {
  // The main asset comes first and leaves its kind at the default; the entries after it are text
  // keys.
  net::PackageNeeds needs = {{.name = TournamentsBundleData::kAssetName}};
  for (const char* key : kCodeTexts) needs.push_back({.name = key, .kind = net::NeedKind::TextKey});
  for (std::string& key : TournamentsSettings().TextKeys()) {
    needs.push_back({.name = std::move(key), .kind = net::NeedKind::TextKey});
  }
  return needs;
}

bool ExpectTournamentsBundleStated(std::string_view name) {
  // Built on the first call and kept, so that later checks are only lookups. The kind is not kept:
  // asset names and text keys share one set.
  static const net::TextKeys stated = [] {
    net::TextKeys names;
    for (const net::PackageNeed& need : TournamentsBundleNeeds()) names.insert(need.name);
    return names;
  }();
  return net::ExpectStated(stated, name, "of the tournaments");
}

// The resource loader hands this to the asset server as its check before a bundle is kept. It
// looks for stated names only; whether the asset has pages is left to
// TournamentsBundleData::IsValid.
bool HoldsTournamentsBundle(const base::Bytes& content) {
  return net::PackageHolds(content, net::PackageForm::Bundle, TournamentsBundleNeeds());
}

}  // namespace tessaly::tournaments
