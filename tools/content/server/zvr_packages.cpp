#include "content/server/zvr_packages.h"

#include <map>

#include "base/json.h"
#include "content/pictures/filter_program.h"
#include "content/project/in_parallel.h"
#include "content/project/project.h"
#include "content/server/level_previews.h"
#include "game/levels/level_parser.h"
#include "storage/zvr/zvr_content.h"
#include "storage/zvr/zvr_package_writer.h"

namespace tessaly::content {
namespace {

constexpr std::string_view kPackageFolder = ".zvr/";
constexpr std::string_view kEditionsSuffix = ".editions.yaml";
/// Whatever the development packer writes.
constexpr bool kCompress = true;

struct PackageSource {
  Source source;
  /// Below the package's folder.
  std::string path;
  /// What an edition of the package holds in place of the file: its level record with the edition's board.
  std::optional<base::Value> record;

  base::Value ReadYaml() const { return record ? *record : source.ReadYaml(); }
};

/// The boards of one edition of an event's level package, by the name of the level.
using EditionBoards = std::map<std::string, base::Value, std::less<>>;

struct BuiltResource {
  std::string name;
  /// What the manifest names: the file as the development packer would have found it.
  std::string file;
  base::Bytes bytes;
};

/// Pictures inside a package are read as PNG by the game, as everywhere on the server.
BuiltResource PngOf(const std::string& name, const std::string& svg, Cache& cache) {
  const std::string png = cache.Get("package png 1 " + svg, [&] {
    return RunFilter({"rsvg-convert", "--format", "png"}, svg);
  });
  return {name, name + ".png", base::ToBytes(png)};
}

BuiltResource BuildResource(const PackageSource& input, std::span<const RecordKind> kinds, Cache& cache) {
  const std::string& path = input.path;
  if (path.ends_with(".record.yaml")) {
    const std::string name = path.substr(0, path.size() - std::string_view(".record.yaml").size());
    return {name, name, WriteRecord(input.source, kinds)};
  }
  if (path.ends_with(".json.yaml")) {
    const std::string name = path.substr(0, path.size() - std::string_view(".json.yaml").size());
    return {name, name + ".json", base::ToBytes(base::ToJson(input.ReadYaml()))};
  }
  if (path.ends_with(".svg")) {
    return PngOf(path.substr(0, path.size() - std::string_view(".svg").size()), input.source.Read(), cache);
  }
  const std::size_t fileStart = path.rfind('/') + 1;
  const std::size_t dot = path.rfind('.');
  const bool hasExtension = dot != std::string::npos && dot > fileStart;
  return {hasExtension ? path.substr(0, dot) : path, path, base::ToBytes(input.source.Read())};
}

/// Stops the build at the board's line of `source` when `board` is not a line of the ladder's levels that may ship.
game::GeneratedLevelData CheckBoard(const Source& source, const base::Value& board) {
  if (!board.IsText()) source.Fail(LineOf(board.Origin()), "a board is a line of the ladder's levels");
  std::string fault;
  auto level = game::LevelParser::TryParseLevel(board.AsText(), fault);
  if (level) fault = game::LevelParser::FindShippingFault(*level);
  if (!fault.empty()) source.Fail(LineOf(board.Origin()), "the board: " + fault);
  return std::move(*level);
}

/// A month's boards ("*_boards.json.yaml", a list of `{key, value}` with a board line as each value) must all read.
void CheckMonthBoards(const PackageSource& input) {
  const base::Value boards = input.source.ReadYaml();
  if (!boards.IsList()) input.source.Fail(LineOf(boards.Origin()), "a month's boards are a list of {key, value}");
  for (const base::Value& entry : boards.AsList()) {
    const base::Value* value = entry.IsMap() ? entry.Find("value") : nullptr;
    if (!value || !entry.Find("key"))
      input.source.Fail(LineOf(entry.Origin()), "a day's board needs its key and value");
    CheckBoard(input.source, *value);
  }
}

/// A level record with a "Board" (a line of the ladder's levels) gets its preview "preview/<Id>", drawn from that
/// board, unless the folder has a picture of that name. A record without an Id is a board alone, as the events' level
/// files are, named by their file.
std::optional<BuiltResource> BuildLevelPreview(const PackageSource& input, const std::vector<BuiltResource>& built,
                                               Cache& cache) {
  if (!input.path.ends_with(".json.yaml")) return std::nullopt;
  if (input.path.ends_with("_boards.json.yaml")) {
    CheckMonthBoards(input);
    return std::nullopt;
  }
  const base::Value record = input.ReadYaml();
  const base::Value* board = record.IsMap() ? record.Find("Board") : nullptr;
  if (!board) return std::nullopt;
  // An edition's boards were checked where they are written.
  const game::GeneratedLevelData level =
      input.record ? *game::GeneratedLevelData::FromCsv(board->AsText()) : CheckBoard(input.source, *board);
  const base::Value* id = record.Find("Id");
  if (!id) return std::nullopt;
  if (!id->IsText()) input.source.Fail(LineOf(id->Origin()), "a level's Id is a text");
  const std::string name = "preview/" + id->AsText();
  if (std::ranges::any_of(built, [&](const BuiltResource& resource) { return resource.name == name; })) {
    return std::nullopt;
  }
  return PngOf(name, DrawBoardPreview(level), cache);
}

/// The manifest's folders, the root as "", with the number of files in each, not counting the manifest.
std::vector<storage::ZvrContentCategory> CategoriesOf(const std::vector<BuiltResource>& resources) {
  std::map<std::string, int> counts{{"", 0}};
  for (const BuiltResource& resource : resources) {
    const std::size_t slash = resource.file.rfind('/');
    ++counts[slash == std::string::npos ? "" : resource.file.substr(0, slash)];
    // A folder that holds only folders is a category too.
    for (std::size_t at = resource.file.find('/'); at < slash; at = resource.file.find('/', at + 1)) {
      counts.try_emplace(resource.file.substr(0, at), 0);
    }
  }
  std::vector<storage::ZvrContentCategory> categories;
  for (const auto& [folder, count] : counts) categories.push_back({folder, count});
  return categories;
}

std::string BuildPackage(const std::string& package, const std::vector<PackageSource>& inputs,
                         std::span<const RecordKind> kinds, Cache& cache) {
  std::vector<BuiltResource> built;
  for (const PackageSource& input : inputs) built.push_back(BuildResource(input, kinds, cache));
  for (const PackageSource& input : inputs) {
    if (auto preview = BuildLevelPreview(input, built, cache)) built.push_back(std::move(*preview));
  }

  const std::string folderName = package.substr(package.rfind('/') + 1);
  storage::ZvrContentData manifest{.package_name = folderName.substr(0, folderName.size() - 4), .compress = kCompress};
  manifest.resources.push_back(
      {storage::ZvrContentData::kResourceName, "/" + std::string(storage::ZvrContentData::kResourceName) + ".json"});
  for (const BuiltResource& resource : built) manifest.resources.push_back({resource.name, "/" + resource.file});
  manifest.categories = CategoriesOf(built);

  std::vector<storage::ZvrResource> resources{
      {storage::ZvrContentData::kResourceName, base::ToBytes(base::ToJson(base::ToValue(manifest)))}};
  for (BuiltResource& resource : built) resources.push_back({resource.name, std::move(resource.bytes)});
  return std::string(base::AsText(storage::WriteZvrPackage(resources, kCompress, manifest.categories)));
}

/// The level that a record of a package is: its Id, or for a board alone its file's name. None for other files.
std::optional<std::string> LevelNameOf(const PackageSource& input) {
  constexpr std::string_view kJson = ".json.yaml";
  if (!input.path.ends_with(kJson) || input.path.ends_with("_boards.json.yaml")) return std::nullopt;
  const base::Value record = input.source.ReadYaml();
  if (!record.IsMap() || !record.Find("Board")) return std::nullopt;
  const base::Value* id = record.Find("Id");
  return id && id->IsText() ? id->AsText() : input.path.substr(0, input.path.size() - kJson.size());
}

/// "NAME.editions.yaml": a list of editions, each a map from a level of the package "NAME.zvr" to its board. Every
/// edition gives a board to each level of the package that has one, and to no other.
std::vector<EditionBoards> ReadEditions(const Source& source, const std::vector<PackageSource>& inputs) {
  std::vector<std::string> levels;
  for (const PackageSource& input : inputs) {
    if (auto name = LevelNameOf(input)) levels.push_back(std::move(*name));
  }
  const base::Value list = source.ReadYaml();
  if (!list.IsList() || list.AsList().empty()) {
    source.Fail(LineOf(list.Origin()), "the editions are a list, each a map from a level to its board");
  }
  std::vector<EditionBoards> editions;
  for (const base::Value& edition : list.AsList()) {
    if (!edition.IsMap()) source.Fail(LineOf(edition.Origin()), "an edition is a map from a level to its board");
    EditionBoards boards;
    for (const auto& [level, board] : edition.AsMap()) {
      if (std::ranges::find(levels, level) == levels.end()) {
        source.Fail(LineOf(board.Origin()), "the package has no level " + level);
      }
      CheckBoard(source, board);
      boards.emplace(level, board);
    }
    for (const std::string& level : levels) {
      if (!boards.contains(level)) source.Fail(LineOf(edition.Origin()), "the edition has no board for " + level);
    }
    editions.push_back(std::move(boards));
  }
  return editions;
}

/// The package's sources with each level's board that of the edition.
std::vector<PackageSource> EditionOf(const std::vector<PackageSource>& inputs, const EditionBoards& boards) {
  std::vector<PackageSource> edition = inputs;
  for (PackageSource& input : edition) {
    const auto level = LevelNameOf(input);
    if (!level) continue;
    base::Value record = input.source.ReadYaml();
    record.Set("Board", boards.find(*level)->second);
    input.record = std::move(record);
  }
  return edition;
}

/// A package with editions is made once for each, as "NAME/N.zvr" with N the edition's place in the list from 0.
void BuildEditions(Project& project, const std::string& package, const std::vector<PackageSource>& inputs,
                   const Source& editionsSource, std::span<const RecordKind> kinds) {
  const std::vector<EditionBoards> editions = ReadEditions(editionsSource, inputs);
  const std::string folder = package.substr(0, package.size() - std::string_view(".zvr").size());
  std::vector<std::string> built(editions.size());
  InParallel(editions.size(), [&](std::size_t n) {
    project.Try(editionsSource.Origin(),
                [&] { built[n] = BuildPackage(package, EditionOf(inputs, editions[n]), kinds, project.GetCache()); });
  });
  for (std::size_t n = 0; n < built.size(); ++n) {
    if (!built[n].empty()) project.AddFile(folder + "/" + std::to_string(n) + ".zvr", std::move(built[n]));
  }
}

}  // namespace

Step BuildZvrPackages(std::span<const RecordKind> kinds) {
  return [kinds](Project& project) {
    std::map<std::string, std::vector<PackageSource>> packages;
    for (const Source& source : project.Claim("server/*" + std::string(kPackageFolder) + "*")) {
      const std::size_t at = source.path.find(kPackageFolder);
      const std::string package = source.path.substr(0, at + kPackageFolder.size() - 1);
      packages[package].push_back({source, source.path.substr(at + kPackageFolder.size())});
    }
    std::map<std::string, Source> editions;
    for (const Source& source : project.Claim("server/*" + std::string(kEditionsSuffix))) {
      editions.emplace(source.path.substr(0, source.path.size() - kEditionsSuffix.size()) + ".zvr", source);
    }
    for (const auto& [package, source] : editions) {
      if (!packages.contains(package)) source.Fail(1, "there is no package " + package + " beside it");
    }
    for (const auto& [package, inputs] : packages) {
      if (const auto found = editions.find(package); found != editions.end()) {
        project.Try(found->second.Origin(), [&] { BuildEditions(project, package, inputs, found->second, kinds); });
        continue;
      }
      project.Try(inputs.front().source.Origin(),
                  [&] { project.AddFile(package, BuildPackage(package, inputs, kinds, project.GetCache())); });
    }
  };
}

}  // namespace tessaly::content
