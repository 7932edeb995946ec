/*
 * Parses and checks each level file line by line, and adds its levels to the project as one
 * serialized asset.
 */
#include "content/levels.h"

#include "base/strings.h"
#include "content/project/project.h"
#include "game/levels/level_parser.h"
#include "storage/serializer/generated.h"

namespace tessaly::content {

void BuildLevels(Project& project) {
  project.ForEach("levels/*.csv", [&](const Source& source) {
    game::GeneratedLevelsData balance;
    int lineNumber = 0;
    for (const std::string& line : base::Split(source.Read(), '\n')) {
      ++lineNumber;
      std::string fault;
      // A line that yields neither a level nor a fault is passed over, yet it has been counted, so
      // later faults still name the right line. A level that parses must also pass the shipping
      // check.
      if (const auto level = game::LevelParser::TryParseLevel(line, fault)) {
        fault = game::LevelParser::FindShippingFault(*level);
        balance.Levels.push_back(*level);
      }
      if (!fault.empty()) source.Fail(lineNumber, fault);
    }
    if (balance.Levels.empty()) source.Fail(1, "a balance needs at least its tutorial level");
    const base::Bytes bytes = game::GeneratedLevelsDataGeneratedContainer::SerializeContainer(balance);
    project.AddText(source.bundle, source.name, std::string(base::AsText(bytes)));
  });
}

}  // namespace tessaly::content
