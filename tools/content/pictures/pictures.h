#pragma once

namespace tessaly::content {

class Project;

/// Turns SVG files into sprites on atlas pages and, for the server, into PNG files and bundles of one sprite.
void BuildPictures(Project& project);

}  // namespace tessaly::content
