#pragma once

#include <exception>
#include <map>
#include <memory>

#include "base/enum_names.h"
#include "ui/commands/command.h"

namespace tessaly::ui {

/// Runs commands by key, and reports what goes wrong as a value. A key is a named enumeration, a number or a text.
template <class Key>
class CommandsProvider {
 public:
  /// The first command of a key stays.
  void AddCommand(Key commandType, std::shared_ptr<ICommand> command) {
    _commands.emplace(std::move(commandType), std::move(command));
  }

  bool Execute(const Key& commandType, CommandError& error) { return Execute(commandType, nullptr, error); }

  bool Execute(const Key& commandType, const ICommandData* commandData, CommandError& error) {
    error.reset();
    const auto found = _commands.find(commandType);
    if (found == _commands.end()) {
      error = {CommandErrorReason::NoCommand, TextOf(commandType)};
      return false;
    }
    try {
      return found->second->Execute(commandData, error);
    } catch (const std::exception& exception) {
      error = {CommandErrorReason::Exception, exception.what()};
      return false;
    }
  }

 private:
  static std::string TextOf(const Key& key) {
    if constexpr (base::NamedEnum<Key>) {
      return base::EnumName(key);
    } else if constexpr (std::is_integral_v<Key>) {
      return std::to_string(key);
    } else {
      return key;
    }
  }

  std::map<Key, std::shared_ptr<ICommand>> _commands;
};

}  // namespace tessaly::ui
