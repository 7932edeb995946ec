#pragma once

namespace tessaly::content {

class Project;

/// Loads every asset with the game's own classes, and checks its keys and lazy references. Later steps can load the
/// built-in assets through `engine::Resources`. Needs a running application.
void Validate(Project& project);

}  // namespace tessaly::content
