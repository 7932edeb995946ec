/*
 * Runs one command through a name-keyed provider and checks that a missing name, the wrong kind of
 * data and a thrown exception all come back as false plus an error value, so nothing is thrown at
 * the caller.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "ui/commands/commands_provider.h"

namespace tessaly::ui {
namespace {

struct Amount : ICommandData {
  int value = 0;
};

class Spend final : public CommandWithDataBase<Amount> {
  bool ExecuteInternal(const Amount& amount, CommandError& /*error*/) override {
    if (amount.value < 0) throw std::runtime_error("negative");
    return true;
  }
};

TEST(Commands, FailuresComeBackAsValues) {
  CommandsProvider<std::string> commands;
  commands.AddCommand("spend", std::make_shared<Spend>());
  // The name is already taken, so this null is not stored: the spend below still runs the first
  // command.
  commands.AddCommand("spend", nullptr);
  CommandError error;
  Amount amount;
  const EmptyCommandData other;

  EXPECT_FALSE(commands.Execute("earn", error));
  EXPECT_EQ(error->ErrorMsg, "earn");
  EXPECT_FALSE(commands.Execute("spend", &other, error));
  EXPECT_EQ(error->ErrorReason, CommandErrorReason::NoData);
  EXPECT_TRUE(commands.Execute("spend", &amount, error));
  // A success also clears the error left by the failed call before it.
  EXPECT_FALSE(error);
  amount.value = -1;
  EXPECT_FALSE(commands.Execute("spend", &amount, error));
  EXPECT_EQ(error->ErrorMsg, "negative");
}

}  // namespace
}  // namespace tessaly::ui
