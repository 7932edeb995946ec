/*
 * Adds the components of the awards window to the type registry: its theme setting, screen, tab
 * viewers, tabs, list, rows, cells and skeletons.
 */
#include "awards/window/register_window.h"

#include "awards/window/awards_screen_vc.h"
#include "awards/window/awards_window_content.h"
#include "awards/window/list/zor_scroll_v2.h"
#include "awards/window/rows/award_rows.h"
#include "awards/window/rows/awards_progress_bar.h"
#include "awards/window/rows/challenge_cell_view.h"
#include "awards/window/rows/event_cell_view.h"
#include "awards/window/rows/retry_row_view.h"
#include "awards/window/rows/section_rows.h"
#include "awards/window/rows/skeletons_cell_controller.h"
#include "awards/window/tabs/awards_tab_challenges.h"
#include "awards/window/tabs/awards_tab_events.h"
#include "awards/window/theme_setting_awards.h"
#include "awards/window/viewer/awards_drag_listener.h"
#include "awards/window/viewer/awards_tabs_viewer.h"
#include "awards/window/viewer/awards_tabs_viewer_inner_tablet.h"
#include "awards/window/viewer/pages_viewer.h"
#include "engine/scene/type_registry.h"

namespace tessaly::awards {

// The types are listed by hand, so a new component of the window has to be added here as well.
// Shared bases such as AwardsRowAbstract and AwardSkeletonAbstract are not listed; their fields
// come with the derived types, whose Describe runs that of the base.
void RegisterWindow(engine::TypeRegistry& types) {
  types.Add<ThemeSettingAwards>();
  types.Add<AwardsScreenVc, AwardsHeaderPanel, AwardsWindowContent, AwardsWindowContentInnerTablet>();
  types.Add<AwardsTabsViewer, AwardsTabsViewerInnerTablet, PagesViewer, AwardsDragListener>();
  types.Add<AwardsTabChallenges, AwardsTabEvents, ZorScrollV2>();
  types.Add<AwardsTabHeaderRow, AwardsTabSpaceRow, EmptyRowView, RetryRowView, ChallengeRowView, EventRowView>();
  types.Add<ChallengeCellView, EventCellView, AwardsProgressBar>();
  types.Add<SkeletonsCellController, AwardSkeletonMainIcon, AwardSkeletonMainIconEvent, AwardSkeletonTexts>();
}

}  // namespace tessaly::awards
