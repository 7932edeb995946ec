/*
 * Runs a rating prompt from request to answer. A request asks the logic controller for a decision,
 * then either shows the prompt or reports the refusal. Our own window comes back through
 * OnYesAction or OnNoAction, and both end in Finish, which reports the answer and closes the
 * popup. Initialize must run first, because it creates the logic controller that the rest depends
 * on.
 */
#include "prompts/rate_us/rate_us_controller.h"

#include "base/guard.h"
#include "prompts/rate_us/native_rate_us_provider.h"
#include "prompts/rate_us/texts/rate_us_localization_facade.h"

namespace tessaly::prompts {
namespace {

using namespace RateUsAnalytics;

Type GetRateType(const RateUsConfig& config) {
  return config.CustomUiForAndroid ? Type::custom : Type::standart;
}

}  // namespace

// Members are initialised in the order the header declares them. `_services` must stay ahead of
// the provider and the facade, which read it after the parameter has been moved from.
RateUsController::RateUsController(RateUsConfig defaultConfig, std::shared_ptr<IRateUsUiAdapter> uiAdapter,
                                   RateUsServices services, base::Ref<RateUsFontsSettings> rateUsFontsSettings)
    : _defaultConfig(std::move(defaultConfig)),
      _uiAdapter(std::move(uiAdapter)),
      _services(std::move(services)),
      _rateUsProvider(std::make_shared<NativeRateUsProviderAndroid>(_services.ZorUtils)),
      _localizationFacade(std::make_shared<RateUsLocalizationFacade>(_services, std::move(rateUsFontsSettings))) {}

void RateUsController::Initialize() {
  _rateUsLogic = std::make_shared<RateUsLogicController>(_services.DataProvider, _services.ConfigController,
                                                         _rateUsProvider, _defaultConfig, _services.JsonProvider);
  _localizationFacade->Initialize(_rateUsLogic);
}

bool RateUsController::ShowRateDialog(Placement placement) {
  // Before Initialize the answer is a plain false, and no refusal event is sent.
  if (!IsInitialized()) return false;
  // The response is returned by value, so `config` stays valid after the cache is cleared below.
  const auto [config, isDue] = _rateUsLogic->NeedShowRateUs();
  // Cleared first: should the store fail, a "yes" left behind would prompt after every later win.
  _rateUsLogic->ClearCachedResponse();
  if (isDue) {
    // Counted before it is shown, so a prompt whose native call fails still uses its place in the
    // schedule and starts the wait.
    _rateUsLogic->RegisterEvent(RateEventType::ShowingRateUs);
    ShowPrompt(config, placement, Reason::planned);
  } else {
    ReportRefusal(config, placement);
  }
  return isDue;
}

bool RateUsController::ShowRateDialogForced(Placement placement) {
  if (!IsInitialized()) return false;
  const RateUsConfig config = _rateUsLogic->GetConfigFromNative();
  _rateUsLogic->ClearCachedResponse();
  // Only the hard limits apply here: the moods and the win schedule are not consulted, and a
  // refusal sends no event.
  if (!_rateUsLogic->CanShowRateUs(config)) return false;
  ShowPrompt(config, placement, Reason::extended);
  return true;
}

void RateUsController::ShowPrompt(const RateUsConfig& config, Placement placement, Reason reason) {
  SendDisplayEvent(_rateUsLogic->SuccessCounter(), GetRateType(config), placement, reason);
  if (!config.CustomUiForAndroid) return _rateUsProvider->ShowRateDialog(0);
  // The popup is handed this facade, so the localization is selected before it opens.
  _localizationFacade->SelectLocalizationController();
  _uiAdapter->OpenPopup({
      .OnYes = base::Guard(this, &RateUsController::OnYesAction),
      .OnNo = base::Guard(this, &RateUsController::OnNoAction),
      .Placement = placement,
      .LocalizationFacade = _localizationFacade,
      .SortingOrder = _defaultConfig.CustomSortingOrder,
  });
}

void RateUsController::ReportRefusal(const RateUsConfig& config, Placement placement) {
  // This is a reference to the logic controller's own list, so a reason added below also shows up
  // in LastFailedReasons.
  std::vector<RateFailedReason>& reasons = _rateUsLogic->LastFailedReasons();
  // Reports read this as "no other reason", online too.
  if (reasons.empty()) reasons.push_back(RateFailedReason::no_internet);
  SendFailedEvent(_rateUsLogic->SuccessCounter(), reasons, GetRateType(config), placement);
}

void RateUsController::OnYesAction(Placement placement) {
  _rateUsProvider->OpenAppInPlayStore();
  // Set after the store call, so an exception from the store leaves the player unrated and able to
  // be asked again.
  _rateUsLogic->SetAlreadyRated(true);
  Finish(PopupAction::yes, placement);
}

void RateUsController::Finish(PopupAction answer, Placement placement) {
  // The type is fixed because only our own window has buttons that lead here.
  SendActionEvent(_rateUsLogic->SuccessCounter(), Type::custom, answer, placement);
  _uiAdapter->ClosePopup();
}

}  // namespace tessaly::prompts
