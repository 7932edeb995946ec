/*
 * Shows the localization specimen with its score label filled in: the localized text takes 12450
 * as written by the localization's number formatter, and two frames run after the text is set.
 */
#include "base/format.h"
#include "engine/assets/resources.h"
#include "engine/scene/template.h"
#include "engine/text/label.h"
#include "gallery/gallery.h"
#include "support/engine/scene_queries.h"
#include "support/presentation/presentation_test.h"

namespace tessaly::test {
namespace {

GALLERY_SCENE(PresentationTest, localized_labels) {
  engine::Instantiate(engine::Resources::Require<engine::Node>("showcase/localization/specimen"), nullptr);
  FindComponent<engine::Label>("page/score")
      .SetText(base::Format(Shown("specimen_score"), Localization().NumberFormatter().FormatNumber(12450, "N0")));
  RunFrames(2);
}

}  // namespace
}  // namespace tessaly::test
