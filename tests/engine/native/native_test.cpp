/*
 * Registers native classes in code and calls them as the engine would, checking that names,
 * argument types and result types must match, and that posted messages wait for a frame.
 */
#include "base/tasks.h"
#include "engine/native/native_classes.h"
#include "support/engine/engine_test.h"

namespace tessaly::engine {
namespace {

using NativeTest = test::EngineTest;

TEST_F(NativeTest, CallsAreCheckedByNameAndType) {
  const auto plugin = RegisterNativeClass("com.example.Math");
  plugin->Define("Add", [](std::int64_t a, const std::string& b) { return a + std::ssize(b); });
  plugin->Set("name", "math");

  // Slashes find the class that was registered with dots. Add then gives 1 plus the length of
  // "ab", 3.
  const auto math = NativeClass("com/example/Math");
  EXPECT_EQ(math->Call<std::int64_t>("Add", 1, "ab"), 3);
  EXPECT_EQ(math->Get<std::string>("name"), "math");
  EXPECT_THROW(NativeClass("com.example.Other"), NativeError);
  EXPECT_THROW(math->Call("Subtract"), NativeError);
  EXPECT_THROW(math->Call("Add", 1), NativeError);
  EXPECT_THROW(math->Call("Add", true, "ab"), NativeError);
  // Arguments match here, but the function returns a 64-bit integer and not an int.
  EXPECT_THROW(math->Call<int>("Add", 1, "ab"), NativeError);
  EXPECT_THROW(math->Get<int>("size"), NativeError);
}

TEST_F(NativeTest, MessagesFromAWorkerArriveInTheNextFrame) {
  RegisterNativeClass("Plugin")->Define("Listen", [](std::shared_ptr<NativeObject> handler) {
    handler->Post("onMessage", {"a"});
    handler->Post("onMessage", {"b"});
  });
  std::string heard;
  const auto proxy = std::make_shared<NativeObject>("Handler");
  proxy->Define("onMessage", [&](std::string message) { heard += message; });

  // Get waits for the worker, so both posts are made before the next check, which therefore proves
  // that they are held back.
  base::RunTask([&] { NativeClass("Plugin")->Call("Listen", proxy); }).Get();
  EXPECT_EQ(heard, "");
  RunFrames();
  EXPECT_EQ(heard, "ab");
}

}  // namespace
}  // namespace tessaly::engine
