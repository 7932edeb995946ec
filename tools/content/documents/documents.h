#pragma once

namespace tessaly::content {

class Project;

/// Turns the YAML files that no earlier step claimed into templates and data assets, with every `use:` written out.
void BuildDocuments(Project& project);

}  // namespace tessaly::content
