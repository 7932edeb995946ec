/*
 * Appends each message to the text of one label and ends it with a line feed, so nothing is
 * overwritten.
 */
#include "level_tools/editor/log_console.h"

#include "engine/text/label.h"

namespace tessaly::level_tools {

void LevelGeneratorLogConsole::Describe(base::Fields& fields) {
  fields.Required("log", _log);
}

void LevelGeneratorLogConsole::Log(std::string_view message) {
  _log->SetText(_log->Text() + std::string(message) + '\n');
}

}  // namespace tessaly::level_tools
