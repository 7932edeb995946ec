// The tournaments module on the replies of its backend: the status, the headers that it reads and the reply's
// container, for the exchanges of one session. The next session starts on what that one stored.

#include "base/files.h"
#include "fuzz/support/running.h"
#include "fuzz/support/target.h"
#include "support/tournaments/tournaments_test.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/tournament_event.h"
#include "tournaments/tournaments_constants.h"

namespace tessaly::fuzz {
namespace {

using tournaments::Constants;
using tournaments::TimeStampController;
using tournaments::TournamentEvent;
using tournaments::TournamentsSerializerFacade;

constexpr int kStatuses[] = {200, 200, 200, 200, 204, 304, 400, 500};
constexpr std::string_view kHeaders[] = {Constants::TimeHeader, Constants::TimestampTimeHeader, Constants::StateHeader,
                                         Constants::NextUpdateTimeHeader, Constants::ErrorResponseHeaderKey};
constexpr std::size_t kMostHeaders = 4;
constexpr int kExchanges = 3;

struct Reply {
  int status = 200;
  net::HeaderMap headers;
  base::Bytes body;
};

/// A status, up to four headers of a length byte and a value each, and the body.
Reply ReadReply(base::ByteView input) {
  Reply reply{.status = kStatuses[TakeChoice(input, std::size(kStatuses))]};
  const std::size_t count = TakeChoice(input, kMostHeaders + 1);
  for (std::size_t i = 0; i < count; ++i) {
    const std::string_view name = kHeaders[TakeChoice(input, std::size(kHeaders))];
    const std::size_t wanted = TakeChoice(input, 256);
    const std::size_t length = std::min(wanted, input.size());
    reply.headers[std::string(name)] = std::string(base::AsText(input.first(length)));
    input = input.subspan(length);
  }
  reply.body.assign(input.begin(), input.end());
  return reply;
}

base::Bytes WriteReply(std::size_t status, const std::vector<std::pair<std::size_t, std::string>>& headers,
                       base::ByteView body) {
  base::Bytes input{static_cast<std::uint8_t>(status), static_cast<std::uint8_t>(headers.size())};
  for (const auto& [name, value] : headers) {
    input.push_back(static_cast<std::uint8_t>(name));
    input.push_back(static_cast<std::uint8_t>(value.size()));
    input.insert(input.end(), value.begin(), value.end());
  }
  input.insert(input.end(), body.begin(), body.end());
  return input;
}

struct Client : tournaments::test::TournamentsTest {
  /// One session from an empty data folder, each exchange answered with `reply`.
  void Play(const Reply& reply) {
    Stop();
    base::RemoveFolder(SaveFolder());
    Reopen();
    Start(true);
    for (int exchange = 0; exchange < kExchanges; ++exchange) {
      RunFrames();
      while (requests && !requests->sent.empty()) requests->Answer(reply.status, reply.body, reply.headers);
      RunFrames(2);
      Look();
      Skip(3600);
    }
    // The next session, over what this one stored, with the backend silent.
    Start(true);
    RunFrames(2);
    Look();
    Stop();
  }

  void Look() {
    if (const TournamentEvent* tournament = Current()) {
      tournament->LocalTotalScore();
      for (int i = 0; i < static_cast<int>(tournament->Leaderboards().size()); ++i) tournament->GetPlayerRank(i);
    }
  }
};

}  // namespace

Seeds MakeSeeds() {
  const std::int64_t now = TimeStampController::DeviceNow();
  const base::Bytes running = TournamentsSerializerFacade::Serialize(
      *tournaments::test::ReplyWith(tournaments::test::MakeTournament("tn-1", now - 3600, now + 3600, 2)));
  const base::Bytes ended = TournamentsSerializerFacade::Serialize(
      *tournaments::test::ReplyWith(nullptr, tournaments::test::MakeTournament("tn-0", now - 7200, now - 3600)));
  return {WriteReply(0, {{0, std::to_string(now)}}, running),
          WriteReply(0, {{1, std::to_string(now)}, {2, "state-1"}, {3, std::to_string(now + 600)}}, ended),
          WriteReply(6, {{4, "429"}, {3, std::to_string(now + 60)}}, {})};
}

void Fuzz(base::ByteView input) {
  Running<Client>().Play(ReadReply(input));
}

}  // namespace tessaly::fuzz
