/*
 * Runs the content build as a row of stages over one shared Project, and writes the output only
 * when all of them have passed without an error.
 */
#include "content/builder.h"

#include "content/documents/documents.h"
#include "content/output.h"
#include "content/pictures/pictures.h"
#include "content/project/project.h"
#include "content/simple_assets.h"
#include "content/validation.h"
#include "engine/scene/application.h"
#include "engine/scene/clock.h"

namespace tessaly::content {

std::vector<std::string> BuildContent(const Folders& folders, const ExtraSteps& extraSteps) {
  Project project(folders.assets, folders.cache);
  // The steps run with an engine application in place, on a clock that moves only by hand.
  const engine::Application application(std::make_unique<engine::ManualClock>(engine::Clock::WallTime()));

  std::vector<Step> making = extraSteps.generators;
  making.insert(making.end(), {CopyStreamingFiles, BuildFonts, BuildSounds, BuildJsonFiles, BuildPictures,
                               BuildDocuments, CopyPlainFiles});

  // A stage with errors ends the build, as the next would only report what follows from them.
  for (const std::vector<Step>& stage : {making, {Validate}, extraSteps.checks, {PackBundles}, extraSteps.packers}) {
    // Errors are read after the whole stage, so one build reports those of all its steps.
    for (const Step& step : stage) project.Try(0, [&] { step(project); });
    if (std::vector<std::string> errors = project.Errors(); !errors.empty()) return errors;
  }
  // Reached only without errors, which keeps the earlier output intact after a failed build.
  WriteFiles(project, folders.output);
  project.GetCache().Prune();
  return {};
}

}  // namespace tessaly::content
