#include "content/game_steps.h"

#include "content/levels.h"
#include "content/pages.h"
#include "content/project/project.h"
#include "content/server/records.h"
#include "content/server/zvr_packages.h"
#include "content/texts/texts.h"
#include "content/themes/themes.h"

namespace tessaly::content {
namespace {

/// The word lists have a builder of their own.
void SkipWordLists(Project& project) {
  project.Claim("words/*");
}

}  // namespace

ExtraSteps GameSteps() {
  ExtraSteps steps;
  steps.generators.push_back(SkipWordLists);
  // Packages first, as their folders hold records too.
  steps.generators.push_back(BuildZvrPackages());
  steps.generators.push_back(BuildRecords());
  steps.generators.push_back(BuildTexts);
  steps.generators.push_back(BuildLevels);
  steps.generators.push_back(BuildThemes);
  steps.generators.push_back(BuildPages);
  return steps;
}

}  // namespace tessaly::content
