#pragma once

namespace tessaly::content {

class Project;

// The steps that make one result from one source.

/// LAYER/streaming/PATH becomes the streaming file PATH.
void CopyStreamingFiles(Project& project);
/// NAME.font.yaml names an installed font file.
void BuildFonts(Project& project);
/// NAME.sound.yaml describes a sound.
void BuildSounds(Project& project);
/// NAME.json.yaml becomes the plain file NAME.json.
void BuildJsonFiles(Project& project);
/// Whatever is left becomes a text asset or, on the server and outside a bundle, a file.
void CopyPlainFiles(Project& project);

}  // namespace tessaly::content
