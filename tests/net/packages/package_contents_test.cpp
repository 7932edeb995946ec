#include "net/packages/package_contents.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/strings.h"
#include "engine/assets/bundle_format.h"
#include "engine/assets/lazy.h"
#include "engine/assets/text_asset.h"
#include "engine/scene/type_registry.h"
#include "storage/zvr/zvr_package_writer.h"
#include "support/base/temp_folder.h"
#include "support/engine/engine_test.h"
#include "support/net/renamed_in_package.h"

namespace tessaly::test {
namespace {

using engine::AssetKind;
using net::PackageForm;
using net::PackageNeed;
using net::PackageNeeds;

/// Names its page at once and its notes only when they are read.
struct Chapter final : engine::DataAsset {
  base::Ref<engine::Asset> page;
  engine::Lazy<engine::TextAsset> notes;

  void Describe(base::Fields& fields) override {
    fields.Optional("page", page);
    fields.Optional("notes", notes);
  }
};

/// A list of names, a line each, every one of which must be there.
PackageNeed ListOfNames(std::string name) {
  return {
      .name = std::move(name), .names = [](std::string_view contents) {
        PackageNeeds named;
        for (const std::string& line : base::Split(contents, '\n')) {
          if (!line.empty())
            named.push_back({.name = line, .reads = [](std::string_view text) { return text.starts_with("level"); }});
        }
        return named;
      }};
}

/// A package, what is asked of it, and whether it holds that.
struct HoldsCase {
  const char* what;
  base::Bytes bytes;
  PackageNeeds needs;
  bool holds;
};

void ExpectHolds(PackageForm form, const std::vector<HoldsCase>& cases) {
  TempFolder folder;
  for (const auto& [what, bytes, needs, holds] : cases) {
    base::ReplaceFile(folder / "package", bytes);
    EXPECT_EQ(net::PackageHolds(folder / "package", form, needs), holds) << what;
  }
}

using PackageContents = EngineTest;

TEST_F(PackageContents, AZvrPackageHoldsWhatItsListNames) {
  const auto package = [](std::string secondLevel) {
    return storage::WriteZvrPackage({{"sequence", base::ToBytes("a\nb\n")},
                                     {"a", base::ToBytes("level a")},
                                     {"b", base::ToBytes(std::move(secondLevel))}},
                                    true);
  };
  const base::Bytes whole = package("level b");
  const PackageNeeds needs = {ListOfNames("sequence")};
  ExpectHolds(PackageForm::Zvr, {
                                    {"every level that the sequence lists", whole, needs, true},
                                    {"no needs", whole, {}, true},
                                    {"the sequence renamed", RenamedResource(whole, "sequence"), needs, false},
                                    {"the first level renamed", RenamedResource(whole, "a"), needs, false},
                                    {"the last level renamed", RenamedResource(whole, "b"), needs, false},
                                    {"a level that is no level", package("garbage"), needs, false},
                                    {"a need of its own missing", whole, {{.name = "c"}}, false},
                                    {"a need whose check throws",
                                     whole,
                                     {{.name = "a", .reads = [](std::string_view) -> bool { throw 1; }}},
                                     false},
                                    {"no package", base::ToBytes("level a"), {}, false},
                                });
}

TEST_F(PackageContents, ABundleHoldsEveryAssetThatItsAssetsName) {
  engine::TypeRegistry::Instance().Add<Chapter>();
  const engine::BundleEntry entries[] = {
      {"chapter", AssetKind::Data, R"({"type": "Chapter", "fields": {"page": "page", "notes": "texts/notes"}})"},
      {"page", AssetKind::Template, R"({"name": "page"})"},
      {"texts/notes", AssetKind::Text, "see above"},
      {"title", AssetKind::Text, "a title"},
  };
  const base::Bytes whole = engine::WriteBundle(entries);
  ExpectHolds(
      PackageForm::Bundle,
      {
          {"a whole bundle", whole, {{.name = "title"}}, true},
          {"a template that its data names, renamed", RenamedEntry(whole, "page.template"), {}, false},
          {"a text that its data names lazily, renamed", RenamedEntry(whole, "texts/notes.text"), {}, false},
          {"an asset that the screens ask for, renamed", RenamedEntry(whole, "title.text"), {{.name = "title"}}, false},
          {"an asset that nothing names, renamed", RenamedEntry(whole, "title.text"), {}, true},
          {"an asset that the screens ask for that reads wrong",
           whole,
           {{.name = "title", .reads = [](std::string_view text) { return text == "another title"; }}},
           false},
      });
}

}  // namespace
}  // namespace tessaly::test
