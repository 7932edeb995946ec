#pragma once

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}

namespace tessaly::desktop {

/// A program's options. `--help` and `--version` are always among them.
class CommandLine {
 public:
  /// Takes an option's value, or answers false when it is not one that the option accepts.
  using Reader = std::function<bool(const std::string& value)>;

  CommandLine(const std::string& program, const std::string& description);
  ~CommandLine();

  /// `expected` completes "must be ...", for the message about a value that `read` refuses.
  void AddOption(const std::string& name, const std::string& placeholder, const std::string& help,
                 const std::string& expected, Reader read);
  /// A word without a name, which must be given.
  void AddArgument(const std::string& name, const std::string& help, const std::string& expected, Reader read);
  void AddFlag(const std::string& name, const std::string& help, bool& isSet);

  /// False when it has printed the help or the version, and the program is done. Throws `LaunchError`.
  bool Parse(int argc, const char* const* argv);

 private:
  std::unique_ptr<CLI::App> _parser;
};

}  // namespace tessaly::desktop
