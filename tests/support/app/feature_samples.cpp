/*
 * Plugs sample features into the application: facades bound in a context of their own, a banner,
 * and cards for the result screen. The samples share one SamplePopups: a test raises a flag there,
 * and the flag falls again when the popup is opened. BootToMenuWithFeatures joins the parts in a
 * fixed order: facades before the launch, texts, banner and tournament widget once the project
 * context exists, and the way to the menu last.
 */
#include "support/app/feature_samples.h"

#include "banners/view/banner_activity_adapter.h"
#include "core/di/context_base.h"
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/localization/localization_controller.h"
#include "presentation/localization/providers/additional_text_file_provider.h"
#include "shell/windows/menu/banners_provider_controller.h"
#include "shell/windows/menu/main_menu_banners_controller.h"
#include "shell/windows/win/widgets/feature_widget_adapters.h"
#include "shell/windows/win/widgets/win_screen_widgets_provider.h"

namespace tessaly::test {
namespace {

using namespace shell;
using engine::Node;
namespace Resources = engine::Resources;

// The shelf is inactive, so the card under it stays out of sight and serves only as a template.
// Each call builds a new shelf and card. The canvas group is added here because
// `SampleWidget::Group` looks for it on the same node.
base::Ref<ui::AbstractWidgetController> WidgetTemplate() {
  Node& shelf = Node::Create("templates");
  shelf.SetActive(false);
  Node& card = engine::Instantiate(Resources::Require<Node>("ui/card"), &shelf);
  card.SetSize({311, 64});
  card.AddComponent<engine::CanvasGroup>();
  return &card.AddComponent<SampleWidget>();
}

struct Daily final : DummyDailyChallengeFacade {
  explicit Daily(FeatureSamples& test) : test(test) {}
  bool IsEnabled() const override { return true; }
  using DummyDailyChallengeFacade::OpenCalendar;
  // This override alone would hide the base's other `OpenCalendar` overloads; the
  // using-declaration keeps them callable.
  void OpenCalendar(daily_challenge::ShowCalendarPlacement from) override { test.calendarsOpened.push_back(from); }
  std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider() override { return test.popups->daily; }
  FeatureSamples& test;
};

// One object in two roles: it is bound as the facade, and registered again as the provider of the
// result screen's tournament widget, which it withholds during a tutorial.
struct Tournaments final : DummyTournamentsFacade, IWidgetProvider {
  explicit Tournaments(std::shared_ptr<SamplePopups> popups) : popups(std::move(popups)) {}
  bool IsEnabled() const override { return true; }
  bool HasActiveAndVisibleTournament() const override { return true; }
  std::shared_ptr<ITournamentsScreenPopupProvider> PopUpProvider() const override { return popups; }
  bool IsWidgetActiveForGameMode(GameMode, bool isTutorial) const override { return !isTutorial; }
  base::Ref<ui::AbstractWidgetController> ProvideTemplate() override { return WidgetTemplate(); }
  std::shared_ptr<SamplePopups> popups;
};

// The menu and the result screen get different wrappers around the same popups, made anew for each
// request because each carries its own `onClose`.
struct Events final : DummyEventsCoreFacade {
  explicit Events(std::shared_ptr<SamplePopups> popups) : popups(std::move(popups)) {}
  std::shared_ptr<IPopUpProvider> TryCreatePopUpProvider(base::Action onClose) override {
    return std::make_shared<EventsCorePopupProviderMainScreen>(popups, onClose);
  }
  std::shared_ptr<IPopUpProvider> TryCreateWinScreenPopUpProvider(base::Action onClose) override {
    return std::make_shared<EventsCorePopupProviderWinScreen>(popups, onClose);
  }
  void GetWidgetsAdapters(GameMode, WidgetAdapters& list) override {
    list.push_back(std::make_shared<EventsWinScreenWidgetAdapter>(WidgetTemplate(), WidgetAdapterData{},
                                                                  std::string("event_widget")));
  }
  std::shared_ptr<SamplePopups> popups;
};

class Banner final : public BannersControllerBase, public ILiveOpsBannersController {
 public:
  explicit Banner(std::shared_ptr<IStartScreenPopupProvider> popup)
      : BannersControllerBase(&Resources::Require<Node>("showcase/banners/plain")), _popup(std::move(popup)) {}

  std::shared_ptr<IStartScreenPopupProvider> StartScreenPopupProvider() const override { return _popup; }
  void Subscribe() override {}
  void Unsubscribe() override {}
  void Show() override { _adapter->Show(true, {}); }
  void Hide() override { _adapter->Hide(true, {}); }

 private:
  // Creates the adapter that `Show` and `Hide` go through, so it has to run before either. The
  // title is looked up here, which is why the showcase's texts are added before the banner's
  // provider is registered.
  void Init(Node& node) override {
    node.SetName("sample_banner");
    node.SetActive(false);
    const auto view = node.GetComponent<banners::SimpleBannerView>();
    view->Initialize(std::make_shared<banners::SimpleBannerMetaData>(1, false));
    auto& texts = *presentation::LocalizationControllerBase::Instance();
    node.Find("content/title")
        ->GetComponent<engine::Label>()
        ->SetText(texts.ForDisplay(texts.GetValueByKey("sample_daily")));
    _adapter = std::make_shared<banners::SimpleBannerActivityAdapter>(view);
    RegisterAdapter(_adapter);
  }

  std::shared_ptr<IStartScreenPopupProvider> _popup;
  std::shared_ptr<banners::SimpleBannerActivityAdapter> _adapter;
};

struct BannerProvider final : IBannersControllerProvider {
  explicit BannerProvider(std::shared_ptr<IStartScreenPopupProvider> popup) : popup(std::move(popup)) {}
  std::shared_ptr<BannersControllerBase> ProvideBannersController() override { return std::make_shared<Banner>(popup); }
  std::shared_ptr<IStartScreenPopupProvider> popup;
};

}  // namespace

base::Ref<engine::CanvasGroup> SampleWidget::Group() const {
  return GetNode().GetComponent<engine::CanvasGroup>();
}

// The pointer form of `any_cast` gives null for data of another type, where the reference form
// would throw. A `std::string` of "event_widget" names the node so; empty data, or even a `const
// char*`, leaves "tournament_widget".
void SampleWidget::Initialize(const std::any& data) {
  const auto* name = std::any_cast<std::string>(&data);
  GetNode().SetName(name ? *name : "tournament_widget");
}

void SampleWidget::Show() {
  ++shows;
  OnShow.Raise();
}

// The flag falls as the popup opens, so one raise shows it once. Unlike `Take`, this adds nothing
// to `opened`: the stored callback is the trace, and calling it reports the popup closed.
bool SamplePopups::LiveOps::ShowPopup(base::Action closeCallback) {
  isDue = false;
  close = std::move(closeCallback);
  return true;
}

// `isDue` is the caller's own flag, and its old value is the answer. With `isEventDue` raised, the
// result screen's request notes "event result" and returns true; a request from the menu after it
// finds the flag down, notes nothing and returns false, as both share that flag.
bool SamplePopups::Take(bool& isDue, const char* name) {
  if (isDue) opened.emplace_back(name);
  return std::exchange(isDue, false);
}

void FeatureSamples::BootToMenuWithFeatures() {
  // The context that is registered first answers first, and so hides the do-nothing facades.
  const auto tournaments = std::make_shared<Tournaments>(popups);
  // Kept in a member because the global context is handed a reference to it, not a share in its
  // ownership.
  _samples = std::make_shared<core::ContextBase>();
  _samples->Bind<IDailyChallengeFacade>(std::make_shared<Daily>(*this));
  _samples->Bind<ITournamentsFacade>(tournaments);
  _samples->Bind<IEventsCoreFacade>(std::make_shared<Events>(popups));
  _samples->Initialize();
  core::ProjectContext::GetGlobalContext().RegisterContext(*_samples);

  Launch();
  Resources::Mount(Resources::kShowcaseBundle);
  // `Service` below resolves through the project context, so frames must run until there is one.
  RunUntil(core::ProjectContext::IsProjectContext);
  // The sample banner's title is one of the showcase's texts, which the game itself does not load.
  auto& texts = *presentation::LocalizationControllerBase::Instance();
  const auto samples = std::make_shared<presentation::AdditionalLocalizationTextFileProvider>(
      "showcase", "samples", Resources::Require<presentation::LocalizationTextFiles>("showcase/texts/samples"), 0,
      presentation::AdditionalLocalizationTextFileProvider::Origin::Application);
  samples->Initialize(texts.GetActual());
  texts.TryAddAdditionalProvider(samples);
  Service<BannersProviderController>().Register(std::make_shared<BannerProvider>(popups->liveOps));
  Service<WinScreenWidgetsProvider>().Register(WinScreenWidgetType::Tournaments, tournaments);
  // Comes last, so that the banner and the widgets are registered before the main screen is
  // awaited. Level 12 stands for a player with 11 levels won.
  AwaitMenuAt(12);
}

}  // namespace tessaly::test
