/*
 * Wraps a CLI11 parser so that a bad command line ends in a LaunchError with one readable message.
 * Options hand their text to a reader during `Parse`, and a refused value throws from inside the
 * parser; flags are written straight to the caller's variable. Whatever the readers refer to must
 * therefore live until `Parse` returns.
 */
#include "desktop/launch/command_line.h"

#include <CLI/CLI.hpp>

#include "desktop/launch/launch_error.h"

namespace tessaly::desktop {

CommandLine::CommandLine(const std::string& program, const std::string& description)
    : _parser(std::make_unique<CLI::App>(description, program)) {
  _parser->set_version_flag("--version", program + " " TESSALY_VERSION, "Print the version and exit");
}

// Defined here because the header only declares `CLI::App`, and deleting it needs the whole type.
CommandLine::~CommandLine() = default;

void CommandLine::AddOption(const std::string& name, const std::string& placeholder, const std::string& help,
                            const std::string& expected, Reader read) {
  const auto take = [=, read = std::move(read)](const std::string& value) {
    // A LaunchError is no `CLI::ParseError`, so it passes through the handlers in `Parse`
    // unchanged.
    if (!read(value)) throw LaunchError(name + " must be " + expected + ", not \"" + value + "\"");
  };
  _parser->add_option_function<std::string>(name, take, help)->type_name(placeholder);
}

void CommandLine::AddArgument(const std::string& name, const std::string& help, const std::string& expected,
                              Reader read) {
  AddOption(name, "", help, expected, std::move(read));
  _parser->get_option(name)->required();
}

void CommandLine::AddFlag(const std::string& name, const std::string& help, bool& isSet) {
  _parser->add_flag(name, isSet, help);
}

bool CommandLine::Parse(int argc, const char* const* argv) {
  try {
    _parser->parse(argc, argv);
    // `CLI::Success` derives from `CLI::ParseError`, so its handler must stand first, or --help
    // would be reported as an error.
    return true;
  } catch (const CLI::Success& request) {
    _parser->exit(request);
    return false;
  } catch (const CLI::ParseError& error) {
    throw LaunchError(std::string(error.what()) + "; --help lists the options");
  }
}

}  // namespace tessaly::desktop
