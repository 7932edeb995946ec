#pragma once

namespace tessaly::content {

class Project;

/// Merges the fragments `LAYER/texts/*.yaml` into the game's three files of texts, and turns each `NAME.texts.yaml`
/// into a pack of a module's own. The formats are in `assets/README.md`.
void BuildTexts(Project& project);

}  // namespace tessaly::content
