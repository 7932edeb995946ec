/*
 * Ties an installed bundle to the registrations of the application through one fixed key.
 * `Install` clears the key, adds the new bundle's texts and screens where it has them, then
 * refreshes the formatter. The destructor clears the key again, so registrations do not outlive
 * this object.
 */
#include "tournaments/ui/tournaments_localization_controller.h"

#include "presentation/localization/localization_controller.h"
#include "tournaments/backend/tournaments_bundle_data.h"
#include "ui/feature_data/feature_registrations.h"

namespace tessaly::tournaments {

namespace {
const ui::FeatureDataKey kKey{"tournaments", "bundle"};
}

// Members initialise in the order of their declaration, so `_localization` must stay first: the
// registrations and the formatter are both built from it.
TournamentsLocalizationController::TournamentsLocalizationController(
    std::shared_ptr<presentation::LocalizationControllerBase> localization, base::Ref<ui::IWindowsManager> windows)
    : _localization(std::move(localization)),
      _registrations(std::make_shared<ui::FeatureRegistrations>(_localization, std::move(windows))),
      _formatter(TournamentsTexts(_localization)) {}

TournamentsLocalizationController::~TournamentsLocalizationController() {
  _registrations->Remove(kKey);
}

void TournamentsLocalizationController::Install(const TournamentsBundleData* bundle) {
  _registrations->Remove(kKey);
  if (!bundle) return;
  if (bundle->Localization)
    _registrations->AddTexts(kKey, kProviderType, kProviderType, *bundle->Localization, /*priority=*/0);
  if (bundle->UiScreenSettings) _registrations->AddTemplates(kKey, bundle->UiScreenSettings);
  // Comes after `AddTexts`, so that the formatter is updated with the new bundle's texts already
  // registered.
  _formatter.Update();
}

bool TournamentsLocalizationController::HasTexts() const {
  return _registrations->Has(kKey, ui::FeatureData::Texts);
}

// Takes away the texts alone; templates registered under the same key stay.
void TournamentsLocalizationController::TryRemoveProvider() {
  _registrations->Remove(kKey, ui::FeatureData::Texts);
}

}  // namespace tessaly::tournaments
