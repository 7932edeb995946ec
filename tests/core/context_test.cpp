/*
 * Checks how a context binds, starts, hands out and unloads services, and how the global context
 * passes bindings between contexts. The services and some listeners write to a shared journal, so
 * most orders of calls are compared as one list of strings. The fixture registers its context with
 * the shared global context before each test body, which makes it the first one asked in the test
 * that adds a second.
 */
#include <gmock/gmock.h>

#include "core/di/context_base.h"
#include "core/di/context_binding.h"
#include "core/di/errors.h"
#include "core/di/global_context.h"
#include "services.h"

namespace tessaly::core {
namespace {

using test::A;
using test::B;
using test::journal;
using test::NeedsA;
using testing::ElementsAre;
using testing::IsEmpty;

/// Knows nothing of initialising or unloading.
struct IPlain {
  virtual ~IPlain() = default;
};

// Adds B to the dependency on A that it inherits. It has no journal entry of its own, so it shows
// up as N.
struct Derived final : NeedsA, IPlain {
  Derived() { DependsOn<B>(); }
};

// Takes its services through the constructor, so the context cannot make it before both A and B
// are bound.
struct Built final : base::Object, IPlain {
  Built(std::shared_ptr<A> first, std::shared_ptr<B> second) : a(std::move(first)), b(std::move(second)) {}

  std::shared_ptr<A> a;
  std::shared_ptr<B> b;
};

class ContextTest : public testing::Test {
 protected:
  ContextTest() { GlobalContext::Shared().RegisterContext(context); }

  ContextBase context;
};

TEST_F(ContextTest, StartsAServiceOnlyWhenItsDependenciesAreReady) {
  context.ObjectInitialized.Subscribe([](IZInitialize&) { journal.push_back("ready"); });
  context.Initialized.Subscribe([](IZInitialize&) { journal.push_back("walked"); });
  context.Bind(NeedsA::Make());
  // Made with true, A does not report itself ready when started; NeedsA has to wait for the
  // SetInitialized call below.
  const auto a = context.Bind(A::Make(true));
  EXPECT_THAT(journal, IsEmpty());

  context.Initialize();
  // The Initialized event says that the context has gone through its objects, not that they are
  // ready: A is still pending here.
  EXPECT_THAT(journal, ElementsAre("start A", "walked"));
  a->SetInitialized();
  EXPECT_THAT(journal, ElementsAre("start A", "walked", "start N", "ready", "ready"));
}

TEST_F(ContextTest, InheritsDependenciesAndTreatsAnObjectUnderSeveralTypesAsOne) {
  // Initialising the empty context first means that a later Bind starts its object as soon as the
  // dependencies allow.
  context.Initialize();
  const auto derived = context.BindWithImplementation<IPlain>(std::make_shared<Derived>());
  context.Bind<NeedsA>(derived);
  EXPECT_THAT(derived->Dependencies(), ElementsAre(Type::Of<B>(), Type::Of<A>()));
  EXPECT_EQ(context.GetInstance<Derived>(), derived);

  context.Bind(B::Make());
  EXPECT_FALSE(derived->IsInitialized());
  context.Bind(A::Make());
  context.Unload();
  // Unloading follows the order of binding, not the reverse of starting: derived was bound first,
  // then B, then A. Bound under two types, derived is still unloaded once.
  EXPECT_THAT(journal, ElementsAre("start B", "start A", "start N", "unload N", "unload B", "unload A"));
}

TEST_F(ContextTest, RefusesBadBindingsAndSecondStarts) {
  const auto a = context.Bind(A::Make());
  EXPECT_THROW(context.Bind(A::Make()), ZMultipleInstanceException);
  EXPECT_THROW(context.BindLazy<A>(), ZMultipleInstanceException);
  EXPECT_THROW(context.Bind(std::shared_ptr<B>()), base::ArgumentError);
  EXPECT_THROW(context.BindLazy<B>(nullptr), base::ArgumentError);
  // The untyped overload checks the object against the given type, and an A is no B.
  EXPECT_THROW(context.Bind(Type::Of<B>(), a.get()), base::ArgumentError);
  EXPECT_THROW(GlobalContext::Shared().RegisterContext(context), ZMultipleContextException);

  context.Initialize();
  EXPECT_THROW(a->Initialize(), ZMultipleInitializationException);
  EXPECT_THROW(a->SetInitialized(), ZMultipleInitializationException);
  EXPECT_TRUE(a->IsInitialized());
}

TEST_F(ContextTest, MakesALazyObjectAtTheFirstRequestThatYieldsOne) {
  int calls = 0;
  // The first call yields null and the second an A, so a null result must not be kept as the
  // answer.
  context.BindLazy<A>([&] { return ++calls == 1 ? nullptr : A::Make(); });
  context.Initialize();
  EXPECT_EQ(calls, 0);
  EXPECT_FALSE(context.GetInstance<A>());

  const auto a = context.GetInstance<A>();
  EXPECT_TRUE(a->IsInitialized());
  // The object made by the second request is kept, so this third request leaves the count of calls
  // at 2.
  EXPECT_EQ(context.GetInstance<A>(), a);
  EXPECT_EQ(calls, 2);
  // A is listed twice once the lazy object exists; the list is no set of distinct types.
  EXPECT_THAT(context.GetBoundTypes(), ElementsAre(Type::Of<A>(), Type::Of<A>()));
}

TEST_F(ContextTest, ConstructsAnObjectOnceItsArgumentsAreBound) {
  const auto a = context.Bind(A::Make());
  context.Bind<Built, A, B>()->As<IPlain>();
  EXPECT_FALSE(context.GetInstance<Built>());

  const auto b = context.Bind(B::Make());
  const auto built = context.GetInstance<Built>();
  ASSERT_TRUE(built);
  EXPECT_EQ(built->a, a);
  EXPECT_EQ(built->b, b);
  // The type added with As is listed ahead of the constructed type itself.
  EXPECT_THAT(context.GetBoundTypes(),
              ElementsAre(Type::Of<A>(), Type::Of<B>(), Type::Of<IPlain>(), Type::Of<Built>()));
}

TEST_F(ContextTest, BindsFurtherTypesOfAnExistingObjectAtOnce) {
  const auto derived = std::make_shared<Derived>();
  ContextBinding(context, *derived).As<IPlain>();
  EXPECT_EQ(context.GetInstance<IPlain>(), derived);
  // As throws because A is no B, yet the binding of A made by the same statement stays.
  EXPECT_THROW(context.Bind<A>()->As<B>(), base::ArgumentError);
  EXPECT_TRUE(context.GetInstance<A>());
}

TEST_F(ContextTest, UnloadingEndsItsWaitsAndItsAnswers) {
  context.Bind(NeedsA::Make());
  context.Bind<Built, A, B>();
  // Before Initialize an unload does nothing, so the context can still be started afterwards.
  context.Unload();
  EXPECT_FALSE(context.IsUnloaded());
  context.Initialize();
  context.Unload();
  // NeedsA and Built were both waiting for types to be bound; unloading must drop those waits, or
  // the Bind below could wake them.
  EXPECT_FALSE(GlobalContext::Shared().TypeBound.HasHandlers());
  EXPECT_FALSE(context.GetInstance<NeedsA>());

  context.Bind(A::Make());
  EXPECT_THAT(journal, ElementsAre("unload N"));
}

TEST_F(ContextTest, ServicesMayBindWhileItStartsOrUnloads) {
  struct Meddler final : A {
    ContextBase* context = nullptr;
    void Unload() override {
      // A and B are already there, so Derived starts at once in the middle of the unloading and
      // must then be unloaded as well, last of all.
      context->Bind(std::make_shared<Derived>());
      A::Unload();
    }
  };
  const auto meddler = context.Bind(std::make_shared<Meddler>());
  meddler->context = &context;
  // Meddler is bound under its own type, which leaves A free. The new A starts inside this
  // listener, before B has its turn.
  meddler->Initialized.Subscribe([&](IZInitialize&) { context.Bind(A::Make()); });
  context.Bind(B::Make());
  context.Initialize();
  EXPECT_THAT(std::exchange(journal, {}), ElementsAre("start A", "start A", "start B"));

  context.Unload();
  EXPECT_THAT(journal, ElementsAre("start N", "unload A", "unload B", "unload A", "unload N"));
}

TEST_F(ContextTest, RegisteringReplaysEveryTypeThoughListenersBindMore) {
  ContextBase late;
  late.Bind(A::Make());
  late.Bind(B::Make());
  GlobalContext& global = GlobalContext::Shared();
  // This listener binds into the very context whose types are being replayed, and the callback for
  // B and NeedsA must still run exactly once.
  global.AddCallback<A>([&](auto) { late.Bind(NeedsA::Make()); }, true);
  global.AddDelegateCallback<B, NeedsA>([](auto, auto) { journal.push_back("both"); }, true);
  global.RegisterContext(late);
  EXPECT_THAT(journal, ElementsAre("both"));

  const auto first = context.Bind(A::Make());
  // Both contexts hold an A; the answer comes from the fixture's context, which was registered
  // first.
  EXPECT_EQ(global.GetInstance<A>(), first);
  EXPECT_TRUE(global.UnregisterContext(late));
  EXPECT_FALSE(global.GetInstance<B>());
}

}  // namespace
}  // namespace tessaly::core
