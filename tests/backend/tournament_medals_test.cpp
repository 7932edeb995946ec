#include <gtest/gtest.h>

#include <string>

#include "backend/protocols/tournaments/tournament_schedule.h"

namespace tessaly::backend::tournaments_schedule {
namespace {

// Each of the first three places has a medal of its own, so that a board tells them apart; copper goes to the rest of
// the rewarded places.
TEST(TournamentMedalsTest, TheFirstThreePlacesHaveAMedalEachAndCopperTheRest) {
  struct Case {
    int place;
    const char* medal;
  };
  for (const Case c : {Case{1, "gold"}, Case{2, "silver"}, Case{3, "bronze"}, Case{4, "copper"}, Case{25, "copper"},
                       Case{26, nullptr}, Case{0, nullptr}}) {
    const Medal* medal = MedalOfPlace(c.place);
    EXPECT_EQ(medal ? std::string(medal->name) : std::string(), c.medal ? c.medal : "") << "place " << c.place;
  }
}

}  // namespace
}  // namespace tessaly::backend::tournaments_schedule
