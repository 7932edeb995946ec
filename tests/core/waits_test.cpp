/*
 * Tests how callers wait for services, first with callbacks on the global context and then with
 * resolvers that gather several dependencies. Every test binds services into its own context,
 * which is registered with the shared global one. Slow services separate being bound from being
 * ready, because they wait for SetInitialized. The journal records the order of starts and
 * callbacks.
 */
#include <gmock/gmock.h>

#include "core/di/context_base.h"
#include "core/di/dependency_resolver.h"
#include "core/di/errors.h"
#include "core/di/global_context.h"
#include "services.h"

namespace tessaly::core {
namespace {

using test::A;
using test::B;
using test::journal;
using testing::ElementsAre;

// The returned function takes any arguments, so the same note fits callbacks with no parameter,
// one service or several. The text is captured by value and outlives this call.
auto Note(std::string text) {
  return [text](auto...) { journal.push_back(text); };
}

class WaitsTest : public testing::Test {
 protected:
  // The global context is shared, while the context is new for each test and must be registered
  // and started before services are bound to it.
  WaitsTest() {
    global.RegisterContext(context);
    context.Initialize();
  }

  GlobalContext& global = GlobalContext::Shared();
  ContextBase context;
};

TEST_F(WaitsTest, ACallbackFiresOnceAtTheRightMomentThoughItsHandleIsDropped) {
  global.AddCallback<A>(Note("ready"));
  // With true the callback answers to the binding and runs before the service starts; without it,
  // the callback waits until the service is ready. Neither handle is kept, and both must fire all
  // the same.
  global.AddCallback<A>(Note("bound"), true);
  const auto a = context.Bind(A::Make(true));
  EXPECT_THAT(journal, ElementsAre("bound", "start A"));

  a->SetInitialized();
  global.AddCallback<A>(Note("at once"));
  EXPECT_THAT(journal, ElementsAre("bound", "start A", "ready", "at once"));
  // Once everything has fired, no subscription may be left on the shared context.
  EXPECT_FALSE(global.TypeBound.HasHandlers());
}

TEST_F(WaitsTest, AStoppedCallbackNeverFiresEvenInsideTheEventThatItAwaits) {
  std::shared_ptr<IStoppable> awaitingBinding, awaitingStart;
  // The stopping callbacks are registered before the ones they stop, so they run earlier in the
  // same event. They capture the handles by reference because these are assigned only below.
  global.AddCallback<A>([&](auto) { awaitingBinding->Stop(); }, true);
  global.AddCallback<A>([&](auto) { awaitingStart->Stop(); });
  awaitingBinding = global.AddCallback<A>(Note("bound"), true);
  awaitingStart = global.AddCallback<A>(Note("ready"));
  context.Bind(A::Make());
  EXPECT_THAT(journal, ElementsAre("start A"));
}

TEST_F(WaitsTest, AFunctionGetsItsArgumentsInOrderWhenTheLastIsReady) {
  const auto a = context.Bind(A::Make());
  std::shared_ptr<B> received;
  // The arguments follow the order of the template list, B then A, although A has been ready from
  // the start.
  global.AddDelegateCallback<B, A>([&](std::shared_ptr<B> b, std::shared_ptr<A> first) {
    EXPECT_EQ(first, a);
    // The old value must still be empty, so a second call of this function would fail the test.
    EXPECT_FALSE(std::exchange(received, b));
  });
  global.AddDelegateCallback<A, B>(Note("stopped"))->Stop();
  const auto b = context.Bind(B::Make(true));
  EXPECT_FALSE(received);
  b->SetInitialized();
  EXPECT_EQ(received, b);
  EXPECT_THAT(journal, ElementsAre("start A", "start B"));
}

TEST_F(WaitsTest, AResolverReportsEachDependencyAndThenAll) {
  const auto a = context.Bind(A::Make());
  const auto b = context.Bind(B::Make());
  // Bound to no context, so nothing starts it until the test does.
  const auto loose = A::Make();
  std::vector<base::Object*> resolved;
  // A null entry marks the final callback, which sets it apart from the reports of single
  // dependencies.
  auto resolver = std::make_shared<DependencyResolver>([&] { resolved.push_back(nullptr); },
                                                       [&](base::Object* object) { resolved.push_back(object); });
  resolver->AddDependency(std::make_shared<ContextDependency>(Type::Of<A>(), false))
      .AddDependency(std::make_shared<ZInitializeDependency>(*loose))
      .AddDependency(std::make_shared<ZInitializeDependency>(*b));
  EXPECT_THROW(resolver->AddDependency(nullptr), ZDependencyException);
  EXPECT_THROW(ZInitializeDependency(*a, Type::Of<B>()), base::ArgumentError);
  // The test gives up its only pointer here, so the started resolver has to stay alive by itself
  // while loose is still awaited.
  std::exchange(resolver, nullptr)->Start();
  // b is reported before a although a was added first, so the reports need not follow the order of
  // adding.
  EXPECT_THAT(resolved, ElementsAre(b.get(), a.get()));

  loose->Initialize();
  EXPECT_THAT(resolved, ElementsAre(b.get(), a.get(), loose.get(), nullptr));
}

TEST_F(WaitsTest, AResolverThatIsStoppedOrCanNeverEndIsFreed) {
  auto loose = A::Make();
  const auto start = [](std::shared_ptr<IDependencyHandler> handler) {
    const auto resolver = std::make_shared<DependencyResolver>(base::Action(Note("all")));
    resolver->AddDependency(std::move(handler)).Start();
    // A weak pointer lets the test see whether the resolver was freed without keeping it alive.
    return std::weak_ptr(resolver);
  };
  const auto stopped = start(std::make_shared<ContextDependency>(Type::Of<B>(), false));
  const auto orphaned = start(std::make_shared<ZInitializeDependency>(*loose));
  stopped.lock()->Stop();
  // The awaited service is gone, so this resolver can never finish and must be released instead of
  // waiting forever.
  loose.reset();
  // B would have completed the stopped resolver; the absence of "all" in the journal shows that it
  // no longer listens.
  context.Bind(B::Make());

  EXPECT_TRUE(stopped.expired());
  EXPECT_TRUE(orphaned.expired());
  EXPECT_THAT(journal, ElementsAre("start B"));
}

}  // namespace
}  // namespace tessaly::core
