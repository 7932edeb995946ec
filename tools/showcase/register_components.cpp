/*
 * Adds the component classes of the samples to the engine's type registry in one call; a new
 * sample component that is to be registered here needs a place in these lists.
 */
#include "showcase/register_components.h"

#include "engine/scene/type_registry.h"
#include "showcase/sample_banner.h"
#include "showcase/sample_home.h"
#include "showcase/sample_leaderboard.h"
#include "showcase/sample_me_content.h"
#include "showcase/sample_slides.h"
#include "showcase/sample_week.h"

namespace tessaly::showcase {

void RegisterComponents(engine::TypeRegistry& types) {
  types.Add<SampleHome, SampleSlides, SampleMeContent, SampleBanner>();
  types.Add<SampleWeek, SampleWidget, SampleGrid, SampleThemedTint>();
  types.Add<SampleLeaderboard, SampleLeaderboardRow>();
}

}  // namespace tessaly::showcase
