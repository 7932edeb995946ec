#pragma once

namespace tessaly::content {

class Project;

/// LAYER/pages/NAME.yaml becomes the streaming file pages/NAME.html, for the system's browser.
void BuildPages(Project& project);

}  // namespace tessaly::content
