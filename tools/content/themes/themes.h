#pragma once

namespace tessaly::content {

class Project;

/// Merges the fragments `LAYER/theme/*.yaml` into the game's one theme and its catalog, and declares their keys.
/// Those of the showcase make a second theme, in the catalog `showcase/themes`. The format is in `assets/README.md`.
void BuildThemes(Project& project);

}  // namespace tessaly::content
