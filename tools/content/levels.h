#pragma once

namespace tessaly::content {

class Project;

/// levels/NAME.csv, one level a line, becomes the balance levels/NAME.
void BuildLevels(Project& project);

}  // namespace tessaly::content
