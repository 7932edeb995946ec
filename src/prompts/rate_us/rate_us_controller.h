#pragma once

#include "prompts/rate_us/rate_us_services.h"
#include "prompts/rate_us/rules/rate_us_logic_controller.h"
#include "prompts/rate_us/window/rate_us_window_settings.h"

namespace tessaly::prompts {

class RateUsFontsSettings;

/// Asks the player for a rating when the rules allow it, in our own window or the store's dialog, and reports each
/// prompt, refusal and answer.
class RateUsController final : public base::Object {
 public:
  RateUsController(RateUsConfig defaultConfig, std::shared_ptr<IRateUsUiAdapter> uiAdapter, RateUsServices services,
                   base::Ref<RateUsFontsSettings> rateUsFontsSettings);

  /// Reads the remote configuration at once, so that must be initialised.
  void Initialize();
  bool IsInitialized() const { return _rateUsLogic != nullptr; }
  bool CheckInitialized() const { return IsInitialized(); }

  /// Whether the prompt was due, and so is being shown.
  bool ShowRateDialog(RateUsAnalytics::Placement placement);
  /// Whenever a prompt is possible at all. The schedule does not count it.
  bool ShowRateDialogForced(RateUsAnalytics::Placement placement);
  void MigrateFromCustomRate(const std::optional<RateUsMigrationData>& data) {
    _rateUsLogic->MigrateFromCustomRate(data);
  }

  /// Null before `Initialize`.
  const std::shared_ptr<RateUsLogicController>& Controller() const { return _rateUsLogic; }
  RateUsLocalizationFacade& LocalizationFacade() const { return *_localizationFacade; }
  const std::vector<RateFailedReason>& LastFailedReasons() const { return _rateUsLogic->LastFailedReasons(); }

 private:
  void ShowPrompt(const RateUsConfig& config, RateUsAnalytics::Placement placement, RateUsAnalytics::Reason reason);
  void ReportRefusal(const RateUsConfig& config, RateUsAnalytics::Placement placement);
  void OnYesAction(RateUsAnalytics::Placement placement);
  void OnNoAction(RateUsAnalytics::Placement placement) { Finish(RateUsAnalytics::PopupAction::no, placement); }
  void Finish(RateUsAnalytics::PopupAction answer, RateUsAnalytics::Placement placement);

  RateUsConfig _defaultConfig;
  std::shared_ptr<IRateUsUiAdapter> _uiAdapter;
  RateUsServices _services;
  std::shared_ptr<INativeRateUsProvider> _rateUsProvider;
  std::shared_ptr<RateUsLocalizationFacade> _localizationFacade;
  std::shared_ptr<RateUsLogicController> _rateUsLogic;
};

}  // namespace tessaly::prompts
