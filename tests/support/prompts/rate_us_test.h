#pragma once

#include "prompts/rate_us/rate_us_controller.h"
#include "support/net/test_network.h"
#include "support/ui/ui_test.h"

namespace tessaly::test {

/// The rate-us module with its shipped settings and real window, over the test backend.
class RateUsTest : public UiTest {
 public:
  RateUsTest();
  void SetUp() override;

  /// Builds the module as a start of the application does. Only the key/value store and the cache remain of the last.
  void StartRateUs();
  /// The same for a device with these languages, while the application keeps its own.
  void StartRateUs(std::vector<std::string> deviceLanguages);
  /// Runs frames for as long as the texts and their fonts need to arrive or to fail.
  void WaitForDownloads() { RunSeconds(2); }

  prompts::RateUsController& RateUs() { return *_rateUs; }
  prompts::RateUsLogicController& Rules() { return *_rateUs->Controller(); }
  core::IDataProvider& Store() { return *_services.DataProvider; }
  net::ResourcesProvider& Resources() { return *_services.ResourcesProvider; }

  /// Reports a won level and asks for the prompt, as the game does. Answers whether it came.
  bool Win();
  void Lose() { Rules().RegisterEvent(prompts::RateEventType::Failure); }
  /// Opens the window whatever the schedule.
  void ForcePrompt();
  /// Taps "yes" or "no".
  void Answer(std::string_view button);

  TestBackend backend;

 private:
  prompts::RateUsServices _services;
  std::shared_ptr<prompts::RateUsController> _rateUs;
};

}  // namespace tessaly::test
