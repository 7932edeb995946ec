// The awards, on the replies of their services, up to what the awards window asks of them.

#include "awards/register_components.h"
#include "awards/texts/award_texts.h"
#include "engine/scene/type_registry.h"
#include "fuzz/support/running.h"
#include "fuzz/support/tampering_server.h"
#include "support/awards/awards_services.h"

namespace tessaly::fuzz {
namespace {

using namespace awards;

struct Client : Services {
  Client() { awards::RegisterComponents(engine::TypeRegistry::Instance()); }

  void Play() {
    // Runs after the handler is installed, so requests made from here on are already tampered with
    // or recorded.
    services.Init();
    AwardsManager& manager = services.Manager();
    manager.Clear();
    services.GrantCup(2025, 3, 31, 31);
    services.GrantMedal(2003);
    // Gives the requests time to be answered before the lists are read.
    for (int i = 0; i < 8; ++i) Skip(1);

    manager.GetAllTabsWithCount();
    manager.GetCollectedEventAwardsByYears();
    for (const auto& cup : manager.GetChallengesAwards()) Look(*cup);
    for (const auto& medal : manager.GetEventsAwards()) Look(*medal);
    services.Stop();
  }

  // The results are dropped: what matters is that ids and timestamps taken from replies can be
  // formatted without a fault.
  void Look(const AbstractAwardModel& award) {
    AwardsManager& manager = services.Manager();
    manager.Texts().GetMonthLocalized(manager.GetMonthParam(award.AwardId), true, true);
    manager.GetYearParam(award.AwardId);
    manager.Texts().GetAwardLocalized(award);
    manager.Texts().GetCollectedDateTextLocalized(award.ReceivedTimestamp);
    manager.CacheSprite(award.AwardId, AwardResourceType{});
    // A frame for each award, so that work begun by the sprite request can go on before the next
    // one.
    RunFrames();
  }

  // Declared before `server`, which is built from the backend inside it.
  test::AwardsServices services;
  // Two routes share an address and differ by method, so each is tampered with alone. The catalog
  // route names no method and matches any.
  TamperingServer server{
      services.backend,
      {"/awards-catalog/api/v1/awards", "GET http://backend.test/awards/api", "POST http://backend.test/awards/api"}};
};

}  // namespace

Seeds MakeSeeds() {
  auto& client = Running<Client>();
  Seeds seeds;
  // Twice, so that the service has awards to list.
  for (int i = 0; i < 2; ++i) {
    client.services.Create();
    client.server.Record(seeds);
    client.Play();
  }
  return seeds;
}

void Fuzz(base::ByteView input) {
  auto& client = Running<Client>();
  client.services.Create();
  client.server.Tamper(input);
  client.Play();
}

}  // namespace tessaly::fuzz
