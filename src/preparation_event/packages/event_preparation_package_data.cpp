/*
 * Binds the serialized names of the two settings assets to their members, and checks after reading
 * that nothing the event depends on is null. Each check gathers its codes in an `ErrorList` and
 * goes on after the first failure, so one report names all the gaps it found, joined by commas.
 * The test for the VIP popups stands apart from the general one, because
 * `PackagesController::GetResourcesData` runs it just for a VIP balance and keeps using the data
 * when it fails.
 */
#include "preparation_event/packages/event_preparation_package_data.h"

#include "base/fields.h"
#include "events/ui/common_finish_popup_content.h"
#include "events/ui/common_slider_pages.h"
#include "preparation_event/helpers/error_list.h"
#include "preparation_event/settings/field_settings.h"
#include "preparation_event/ui/popups/vip_popups.h"
#include "preparation_event/view/event_preparation_banner.h"
#include "preparation_event/view/event_preparation_screen_view.h"
#include "presentation/localization/files/authored_files.h"
#include "presentation/sound/sound_engine_settings.h"
#include "ui/catalogs/ui_scene_settings_base.h"
#include "ui/feature_data/feature_themes.h"
#include "ui/windows/window_type.h"

namespace tessaly::preparation_event {

void EventPreparationBannerData::Describe(base::Fields& fields) {
  fields.Optional("bannerPhone", _bannerPhone);
  fields.Optional("bannerTablet", _bannerTablet);
  fields.Optional("localizationTextFiles", _localizationTextFiles);
  fields.Optional("themesProvider", _themesProvider);
  fields.Optional("soundEngineSettings", _soundEngineSettings);
}

base::Ref<EventPreparationBanner> EventPreparationBannerData::GetBanner(bool isTablet) const {
  // On a tablet without a tablet banner this still gives the phone one, so the result is null only
  // when the phone banner is null or when neither is set.
  return isTablet && _bannerTablet ? _bannerTablet : _bannerPhone;
}

bool EventPreparationBannerData::IsDataValid(std::string& error) const {
  ErrorList errors;
  // A missing tablet banner adds no code, because `GetBanner` falls back to the phone banner; that
  // one therefore has to be there.
  if (!_bannerPhone) errors.Add("banner_phone_null");
  if (!_themesProvider) errors.Add("themes_null");
  if (!_localizationTextFiles) errors.Add("localization_null");
  if (!_soundEngineSettings) errors.Add("sounds_null");
  return errors.Finish(error);
}

void EventPreparationData::Describe(base::Fields& fields) {
  fields.Optional("sceneSettings", _sceneSettings);
  fields.Optional("tutorialPages", _tutorialPages);
  fields.Optional("finishWinContent", _finishWinContent);
  fields.Optional("finishLoseContent", _finishLoseContent);
  fields.Optional("fieldSettings", _fieldSettings);
  fields.Optional("localizationTextFiles", _localizationTextFiles);
  fields.Optional("themesProvider", _themesProvider);
  fields.Optional("soundEngineSettings", _soundEngineSettings);
  fields.Optional("needCustomActionSheet", _needCustomActionSheet);
  fields.Optional("isNewAnimations", _isNewAnimations);
}

bool EventPreparationData::IsDataValid(std::string& error) const {
  ErrorList errors;
  if (!_sceneSettings) {
    // The view is looked up only once the scene settings exist, so at most one of these two codes
    // is added.
    errors.Add("scene_settings_null");
  } else if (!_sceneSettings->GetView(ui::WindowType::Of<EventPreparationScreenView>(), false,
                                      ui::ZorScreenOrientation::Portrait)) {
    errors.Add("event_screen_null");
  }
  // A list that is absent is an error, while a list that is present but empty passes.
  if (!_tutorialPages) {
    errors.Add("tutorial_pages_null");
  } else {
    for (std::size_t i = 0; i < _tutorialPages->size(); ++i) {
      // The index in the code counts from zero: a null third page gives "tutorial_page_2_null".
      if (!(*_tutorialPages)[i]) errors.Add("tutorial_page_{0}_null", i);
    }
  }
  if (!_finishWinContent) errors.Add("finish_win_null");
  if (!_finishLoseContent) errors.Add("finish_lose_null");
  std::string field;
  if (!_fieldSettings) {
    errors.Add("field_settings_null");
  } else if (!_fieldSettings->IsDataValid(field)) {
    // The text of the nested check goes in as a single entry. If it holds several codes of its
    // own, they read on in the joined error like the others.
    errors.Add(field);
  }
  if (!_localizationTextFiles) errors.Add("localization_null");
  if (!_themesProvider) errors.Add("themes_null");
  if (!_soundEngineSettings) errors.Add("sounds_null");
  return errors.Finish(error);
}

bool EventPreparationData::IsSceneSettingsValidForVip(std::string& error) const {
  ErrorList errors;
  // Null scene settings make each lookup fail, so the error then names all three popups instead of
  // the scene itself.
  const auto has = [&](const ui::WindowType& type) {
    return _sceneSettings && _sceneSettings->GetViewController(type, false);
  };
  if (!has(ui::WindowType::Of<EventPreparationVipFinishLosePopupVc>())) errors.Add("vip_finish_lose_popup_null");
  if (!has(ui::WindowType::Of<EventPreparationVipFinishWinPopupVc>())) errors.Add("vip_finish_win_popup_null");
  if (!has(ui::WindowType::Of<EventPreparationVipPromoPopupVc>())) errors.Add("vip_promo_popup_null");
  return errors.Finish(error);
}

}  // namespace tessaly::preparation_event
