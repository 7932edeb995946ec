#pragma once

#include <optional>
#include <string>

namespace tessaly::ui {

class ICommandData {
 public:
  virtual ~ICommandData() = default;
};

class EmptyCommandData final : public ICommandData {};

enum class CommandErrorReason { NoCommand, Exception, NoParameter, NoData };

struct CommandExecuteError {
  CommandErrorReason ErrorReason;
  std::string ErrorMsg;
};

/// Set when a command has failed.
using CommandError = std::optional<CommandExecuteError>;

class ICommand {
 public:
  virtual ~ICommand() = default;
  /// `data` may be null. True on success.
  virtual bool Execute(const ICommandData* data, CommandError& error) = 0;
};

/// A command that needs no data.
template <class T>
class CommandBase : public ICommand {
 public:
  /// Data of another class counts as none.
  bool Execute(const ICommandData* data, CommandError& error) override {
    return Execute(dynamic_cast<const T*>(data), error);
  }
  virtual bool Execute(const T* /*data*/, CommandError& error) { return ExecuteInternal(error); }

 protected:
  virtual bool ExecuteInternal(CommandError& error) = 0;
};

/// A command that fails without a `T`.
template <class T>
class CommandWithDataBase : public CommandBase<T> {
 public:
  using CommandBase<T>::Execute;
  bool Execute(const T* data, CommandError& error) override {
    return data ? ExecuteInternal(*data, error) : ExecuteInternal(error);
  }

 protected:
  bool ExecuteInternal(CommandError& error) override {
    error = {CommandErrorReason::NoData, "No data for: T"};
    return false;
  }
  virtual bool ExecuteInternal(const T& data, CommandError& error) = 0;
};

}  // namespace tessaly::ui
