/*
 * Writes source texts given by a test into a temporary assets folder, runs the real content
 * builder on them, and reads the written bundles back by asset name.
 */
#include "support/content/content_test.h"

#include "engine/assets/bundle_format.h"
#include "engine/scene/type_registry.h"
#include "shell/register_all_components.h"

namespace tessaly::test {

ContentTest::ContentTest() {
  shell::RegisterAllComponents(engine::TypeRegistry::Instance());
}

std::vector<std::string> ContentTest::Build(const Files& files, const content::ExtraSteps& steps) {
  // The empty last part leaves a trailing separator, so cutting this prefix off an error turns
  // ".../assets/ui/a.json" into "ui/a.json".
  const base::Path assets = _folder.Path() / "assets" / "";
  // Only the sources are cleared; the output and the cache stay for the next build in the same
  // test.
  base::RemoveFolder(assets);
  for (const auto& [path, contents] : files) base::ReplaceFile(assets / path, contents);
  std::vector<std::string> errors = content::BuildContent({assets, Output(""), CacheFolder()}, steps);
  for (std::string& error : errors) {
    if (error.starts_with(assets.native())) error.erase(0, assets.native().size());
  }
  return errors;
}

base::Value ContentTest::Description(const std::string& name, const std::string& bundle) const {
  return engine::ReadBundleFile(Output(bundle))->ReadDescription(name);
}

}  // namespace tessaly::test
