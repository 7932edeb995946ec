#pragma once

#include <gmock/gmock.h>

#include <map>

#include "awards/data/awards_data_manager.h"
#include "awards/net/awards_meta_manager.h"
#include "core/data/data_provider.h"
#include "support/awards/awards_services.h"
#include "support/backend/user_awards.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::test {

/// The awards without their window. Each `Launch` is a new run of the module over what the last one stored.
class AwardsTest : public PresentationTest {
 public:
  static constexpr std::string_view kCatalogRoute = "/awards-catalog/api/v1/awards";
  static constexpr std::string_view kMigrateRoute = "/awards-catalog/api/v1/migrate";

  AwardsTest() { StartServices(); }

  /// Starts a run, and returns before any answer.
  void Start();
  /// Runs frames until the requests have been answered, retries included.
  void Settle() { RunFrames(40); }
  void Launch() {
    Start();
    Settle();
  }

  awards::AwardsManager& Manager() { return Awards.Manager(); }
  awards::AwardsDataModel& Data() { return Manager().DataManager().Data(); }
  static core::IDataProvider& Store();
  static std::string Zuid();
  static void SetOnline(bool isOnline);

  /// This run's calls to a route.
  std::vector<engine::HttpCall> Calls(std::string_view route, engine::HttpMethod method = engine::HttpMethod::Post);
  /// The module's reports since the last call, each as "source reason object message".
  static std::vector<std::string> TakeReports();

  /// The copies of the collection's file, the earliest first.
  static std::vector<base::Path> CollectionCopies();
  /// The collection as its newest copy holds it; null when there is none, or it does not read.
  static std::shared_ptr<awards::AwardsDataModel> StoredCollection();
  /// Every copy of the collection's file holds `bytes` instead.
  static void SpoilEveryCopy(std::string_view bytes);
  static void LoseTheCollection();

  template <class List>
  static std::vector<std::uint32_t> IdsOf(const List& awards) {
    std::vector<std::uint32_t> ids;
    for (const auto& award : awards) ids.push_back(award->AwardId);
    return ids;
  }

  AwardsServices Awards;
  /// Answers that take the place of the backend's, by the end of their address.
  std::map<std::string_view, engine::HttpReply> Staged;
};

}  // namespace tessaly::test
