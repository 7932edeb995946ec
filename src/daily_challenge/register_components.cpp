/*
 * Hands the module's component and asset classes to the engine's type registry in one function,
 * grouped by the part of the module they serve. The classes are template arguments and no names or
 * ids are written beside them, so what the registry learns about a type comes from the type
 * itself.
 */
#include "daily_challenge/register_components.h"

#include "daily_challenge/calendar/calendar_layout.h"
#include "daily_challenge/calendar/calendar_window.h"
#include "daily_challenge/calendar/day_cell.h"
#include "daily_challenge/calendar/month_page.h"
#include "daily_challenge/calendar/month_pager.h"
#include "daily_challenge/calendar/scroll_row.h"
#include "daily_challenge/daily_challenge_controller.h"
#include "daily_challenge/daily_challenge_settings.h"
#include "daily_challenge/screens/banner.h"
#include "daily_challenge/screens/cup_image.h"
#include "daily_challenge/screens/cup_window.h"
#include "daily_challenge/screens/daily_theme.h"
#include "daily_challenge/screens/daily_themed_components.h"
#include "daily_challenge/screens/module_motions.h"
#include "daily_challenge/screens/play_button.h"
#include "daily_challenge/screens/result_layout.h"
#include "daily_challenge/screens/result_screens.h"
#include "daily_challenge/screens/screen_fitting.h"
#include "daily_challenge/screens/serialized_values.h"
#include "daily_challenge/screens/tutorial_window.h"
#include "engine/scene/type_registry.h"

namespace tessaly::daily_challenge {

// A class that is renamed or removed stops the build here rather than failing at run time. The
// split into calls only groups related types; a new type joins its neighbours and needs its header
// included above.
void RegisterComponents(engine::TypeRegistry& types) {
  // DailyChallengeSettings is what FirstMonthOfNewRecord reads for a new record's first month, and
  // where the banner finds its UseLocalZvr switch.
  types.Add<DailyChallengeController, DailyChallengeSettings, DailyChallengeProgressBarScriptableSettings,
            DailyChallengeSoundSettings>();
  types.Add<ThemeSettingsDaily, DailyThemedColor, DailyThemedSprite, DailyThemedGradient,
            DailyThemedSpriteRenderColor>();
  types.Add<DailyChallengeResolutionDependedObject, DailyChallengeObjectStateController>();
  types.Add<DailyChallengeNumberSprites, DailyChallengeCalendarDayProgressBar, DailyChallengeCalendarDayStarBehaviour,
            DailyChallengeCalendarDayImageBehaviour, DailyChallengeCalendarDayShortBehaviour,
            DailyChallengeCalendarMonthInfo, DailyChallengeCalendarMonthBehaviour,
            DailyChallengeCalendarLayoutGroupSpacesController, DailyChallengeCupImage>();
  types.Add<DailyChallengeRecyclingScroller, DailyChallengeScrollRow>();
  types.Add<DailyChallengeScrollController, DailyChallengeCalendarWindow, DailyChallengeCupWindow>();
  types.Add<DailyChallengeTutorialPages, DailyChallengeTutorialWindow>();
  types.Add<PopupDefaultAnimation, DailyChallengeMovingObject, DailyChallengeRotatingScript,
            DailyChallengeRectDuplication>();
  types.Add<SerializedFloat, SerializedInt, SerializedVector2, SerializedLayoutElementSettings,
            SerializedLayoutGroupSettings, SerializedGridLayoutSettings, SerializedRectTransform>();
  types.Add<SerializedLayoutElementComponent, SerializedLayoutGroupComponent, SerializedRectTransformComponent>();
  types.Add<DailyChallengeWinScreenDynamicEmptySpace, DailyChallengeWinScreenWidgetsDependentLayoutElement>();
  types.Add<DailyChallengeWinScreen, DailyChallengeImageWinScreen, DailyChallengeLoseScreen>();
  // The concrete banner is listed without its base, DailyChallengeAbstractBanner. The base's
  // fields still take part, because the derived Describe calls the base one first.
  types.Add<DailyChallengeBannerController, DailyChallengePlayButton, DailyChallengePlayButtonContentSettings,
            DailyChallengePlayButtonTestContent>();
}

}  // namespace tessaly::daily_challenge
