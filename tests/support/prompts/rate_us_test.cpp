/*
 * Drives the rate-us module through its real window and shipped assets. SetUp binds the store and
 * resource services and gathers them into one bundle, StartRateUs builds a controller from that
 * bundle, and the remaining methods report events, ask for the window and tap its buttons.
 * StartRateUs must run after SetUp and before the prompt helpers, which dereference the controller
 * it creates.
 */
#include "support/prompts/rate_us_test.h"

#include "core/data/player_prefs_data_provider.h"
#include "core/json/json_provider.h"
#include "engine/assets/resources.h"
#include "engine/scene/type_registry.h"
#include "net/asset_server/resources_provider.h"
#include "prompts/rate_us/texts/rate_us_fonts.h"
#include "prompts/rate_us/window/rate_us_window_controller.h"
#include "prompts/register_components.h"
#include "support/engine/pointer.h"
#include "support/engine/scene_queries.h"

namespace tessaly::test {
namespace {

using namespace prompts;

// Bridges the module's popup requests to the fixture's windows manager, so that a prompt opens a
// window whose nodes Answer can find and tap.
class WindowAdapter final : public IRateUsUiAdapter {
 public:
  explicit WindowAdapter(ui::IWindowsManager& windows) : _windows(&windows) {}

  void OpenPopup(RateUsWindowSettings settings) override {
    _windows->Open<RateUsWindowController>(std::move(settings), /*isPopup=*/true);
  }
  void ClosePopup() override { _windows->Close<RateUsWindowController>(); }

 private:
  base::Ref<ui::IWindowsManager> _windows;
};

}  // namespace

RateUsTest::RateUsTest() {
  RegisterComponents(engine::TypeRegistry::Instance());
}

void RateUsTest::SetUp() {
  ConnectTo(backend);
  UiTest::SetUp();
  const auto json = Context().Bind<core::IJsonProvider>(std::make_shared<core::DotNetJsonProvider>());
  Context().Bind<core::IDataProvider>(std::make_shared<core::PlayerPrefsDataProvider>(json));
  Context().Bind(MakeResourcesProvider());
  // The bundle is read from the project context, so the binds above must come first.
  _services = RateUsServices::FromProjectContext();
  AddCatalog("prompts/rate_us/catalog");
}

void RateUsTest::StartRateUs() {
  using engine::Resources::Require;
  _rateUs = std::make_shared<RateUsController>(Require<RateUsConfigAsset>("prompts/rate_us/config").Config,
                                               std::make_shared<WindowAdapter>(Windows()), _services,
                                               &Require<RateUsFontsSettings>("prompts/rate_us/fonts"));
  _rateUs->Initialize();
}

void RateUsTest::StartRateUs(std::vector<std::string> deviceLanguages) {
  // The replacement stays in the service bundle, so a later StartRateUs without arguments keeps
  // these languages too.
  _services.LanguageDetector = std::make_shared<FixedLanguageDetector>(std::move(deviceLanguages));
  StartRateUs();
}

bool RateUsTest::Win() {
  // The win is registered before the prompt is requested, so the rules already count it when they
  // decide.
  Rules().RegisterEvent(RateEventType::Success);
  const bool isShown = RateUs().ShowRateDialog(RateUsAnalytics::Placement::core);
  if (isShown) Settle();
  return isShown;
}

void RateUsTest::ForcePrompt() {
  // A failed ASSERT_TRUE leaves only this helper, and the calling test goes on unless it checks
  // for fatal failures itself.
  ASSERT_TRUE(RateUs().ShowRateDialogForced(RateUsAnalytics::Placement::dc));
  Settle();
}

void RateUsTest::Answer(std::string_view button) {
  Tap(FindNode("rate_us/buttons/" + std::string(button)));
  // Returning only once the window is gone lets the caller ask for the next prompt without meeting
  // the old one.
  RunUntil([] { return !IsShown("rate_us"); });
}

}  // namespace tessaly::test
