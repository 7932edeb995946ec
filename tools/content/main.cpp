/*
 * Runs the content build from the command line. The arguments give the folders, the component
 * types are registered, and BuildContent does the work and returns its errors as texts. Errors,
 * whether returned or thrown, go to stderr and make the exit code 1.
 */
#include <CLI/CLI.hpp>
#include <cstdio>

#include "base/files.h"
#include "base/strings.h"
#include "content/game_steps.h"
#include "engine/scene/type_registry.h"
#include "shell/register_all_components.h"
#include "showcase/register_components.h"

namespace {

using namespace tessaly;

/// Lists folders too: one changes when a file comes or goes.
void WriteDependencies(const base::Path& stamp, const base::Path& assets) {
  // The rule has the form that Make reads, where a bare space ends a path.
  const auto escaped = [](const base::Path& path) { return base::ReplaceAll(path.native(), " ", "\\ "); };
  std::string rule = escaped(stamp) + ": " + escaped(assets);
  for (const auto& entry : std::filesystem::recursive_directory_iterator(assets)) rule += " " + escaped(entry);
  // Written before the stamp, so that the stamp is not renewed when the list cannot be written.
  base::WriteFile(stamp.native() + ".d", rule + "\n");
  base::WriteFile(stamp, "");
}

}  // namespace

int main(int argc, char** argv) try {
  content::Folders folders;
  base::Path stamp;
  CLI::App options("Turns the assets folder into the bundles and files that the game loads.", "tessaly-content");
  options.add_option("assets", folders.assets, "The sources")->required()->check(CLI::ExistingDirectory);
  options.add_option("output", folders.output, "The content folder; slow results are kept in OUTPUT-cache")->required();
  options.add_option("--stamp", stamp, "For build systems: touch this file, and list the sources in FILE.d");
  CLI11_PARSE(options, argc, argv);
  // Adding an empty part and taking the parent drops a slash at the end: `out` and `out/` both
  // give `out-cache`, beside the output folder and not inside it.
  folders.cache = (folders.output / "").parent_path().native() + "-cache";

  shell::RegisterAllComponents(engine::TypeRegistry::Instance());
  showcase::RegisterComponents(engine::TypeRegistry::Instance());
  const std::vector<std::string> errors = content::BuildContent(folders, content::GameSteps());
  for (const std::string& error : errors) std::fprintf(stderr, "%s\n", error.c_str());
  if (!errors.empty()) return 1;
  if (!stamp.empty()) WriteDependencies(stamp, folders.assets);
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "tessaly-content: %s\n", error.what());
  return 1;
}
