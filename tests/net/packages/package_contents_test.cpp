#include "net/packages/package_contents.h"

#include <gtest/gtest.h>

#include "base/files.h"
#include "base/strings.h"
#include "engine/assets/asset_store.h"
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

/// Shows a text by its key.
struct Caption final : engine::DataAsset {
  std::string key;

  void Describe(base::Fields& fields) override { fields.Key("key", key, "text"); }
};

/// Texts as the test's bundles write them: a file of keys, a line each, for each language, in the assets "texts/*";
/// the game's own texts have the key "own".
net::BundleTexts LinesOfKeys() {
  return {.domain = "text",
          .keysOf =
              [](engine::AssetStore& store) {
                std::optional<net::TextKeys> common;
                for (const std::string& name : store.Names()) {
                  if (!name.starts_with("texts/")) continue;
                  net::TextKeys keys;
                  for (const std::string& line : base::Split(store.Source().ReadContents(name), '\n')) {
                    if (!line.empty()) keys.insert(line);
                  }
                  if (common) std::erase_if(keys, [&](const std::string& key) { return !common->contains(key); });
                  common = std::move(keys);
                }
                return common.value_or(net::TextKeys());
              },
          .ownHas = [](std::string_view key) { return key == "own"; }};
}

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

// What the content builder refuses of a bundle that it builds, a download's check refuses too: a key that a template
// names and that the bundle's texts lack in a language, and the game's texts too; and a key that the screens ask of the
// bundle's texts and that they lack.
TEST_F(PackageContents, ABundleHoldsATextForEveryKeyThatItsAssetsAndItsScreensName) {
  engine::TypeRegistry::Instance().Add<Caption>();
  const net::BundleTexts before = net::CurrentBundleTexts();
  net::SetBundleTexts(LinesOfKeys());
  const auto bundle = [](std::string_view captionKey, std::string_view germanKeys) {
    const std::string caption = R"({"type": "Caption", "fields": {"key": ")" + std::string(captionKey) + R"("}})";
    const engine::BundleEntry entries[] = {
        {"caption", AssetKind::Data, caption},
        {"texts/en", AssetKind::Text, "play\ntitle\n"},
        {"texts/de", AssetKind::Text, germanKeys},
    };
    return engine::WriteBundle(entries);
  };
  const base::Bytes whole = bundle("play", "play\ntitle\n");
  const PackageNeeds title = {{.name = "title", .kind = net::NeedKind::TextKey}};
  const std::vector<HoldsCase> cases = {
      {"every key in every language", whole, title, true},
      {"a template's key of the game's own texts", bundle("own", "play\ntitle\n"), title, true},
      {"the screens' key of the game's own texts alone",
       whole,
       {{.name = "own", .kind = net::NeedKind::TextKey}},
       false},
      {"the template's key renamed in one language", bundle("play", "plaz\ntitle\n"), title, false},
      {"the template's key renamed in the template", bundle("plaz", "play\ntitle\n"), {}, false},
      {"the screens' key renamed in one language", bundle("play", "play\ntitlf\n"), title, false},
      {"a key that nobody names, missing", bundle("play", "play\n"), {}, true},
  };
  ExpectHolds(PackageForm::Bundle, cases);
  for (const auto& [what, bytes, needs, holds] : cases) {
    EXPECT_EQ(net::PackageHolds(bytes, PackageForm::Bundle, needs), holds) << what << ", as bytes";
  }
  EXPECT_FALSE(net::PackageHolds(base::Bytes(whole.begin(), whole.end() - 1), PackageForm::Bundle, title))
      << "bytes that came short";
  net::SetBundleTexts(before);
}

// A screen reads a package only by a name that its statement gives, or that the contents of a stated name give.
TEST_F(PackageContents, TheNamesThatAStatementStatesAreThoseThatItsContentsName) {
  TempFolder folder;
  base::ReplaceFile(folder / "package", storage::WriteZvrPackage({{"sequence", base::ToBytes("a\nb\n")},
                                                                  {"a", base::ToBytes("level a")},
                                                                  {"b", base::ToBytes("level b")},
                                                                  {"c", base::ToBytes("level c")}},
                                                                 true));
  const PackageNeeds needs = {ListOfNames("sequence"), {.name = "title", .kind = net::NeedKind::TextKey}};
  const net::TextKeys stated = net::StatedNames(folder / "package", PackageForm::Zvr, needs);
  EXPECT_EQ(stated, (net::TextKeys{"a", "b", "sequence", "title"}));
  EXPECT_TRUE(net::ExpectStated(stated, "b", "levels"));
  ExpectError("whose statement of needs lacks it");
  EXPECT_FALSE(net::ExpectStated(stated, "c", "levels")) << "in the package, but read past its check";
}

// Only contents that name further needs are read for the statement's names: a resource that names nothing, however
// large, is not read again at a screen's first read, and one that no longer reads as its check asks still leaves the
// names after it stated.
TEST_F(PackageContents, TheNamesOfAStatementReadOnlyTheContentsThatNameMore) {
  TempFolder folder;
  base::ReplaceFile(folder / "package", storage::WriteZvrPackage({{"titles", base::ToBytes("no longer what they were")},
                                                                  {"sequence", base::ToBytes("a\n")},
                                                                  {"a", base::ToBytes("level a")}},
                                                                 true));
  int titlesRead = 0;
  const PackageNeeds needs = {{.name = "titles",
                               .reads =
                                   [&titlesRead](std::string_view) {
                                     ++titlesRead;
                                     return false;
                                   }},
                              ListOfNames("sequence")};
  EXPECT_EQ(net::StatedNames(folder / "package", PackageForm::Zvr, needs), (net::TextKeys{"a", "sequence", "titles"}));
  EXPECT_EQ(titlesRead, 0);
}

}  // namespace
}  // namespace tessaly::test
