/*
 * Connects the plug-ins' message handler to a list of listeners. The first use installs the
 * handler through DispatcherAndroid; from then on messages enter at OnMessage, which walks the
 * list. The list, the dispatcher and the version live in one shared State, and its lock is held
 * during both registration and delivery.
 */
#include "platform/bridge/zor_dispatcher.h"

#include <algorithm>
#include <mutex>
#include <vector>

#include "core/logging/z_log.h"
#include "engine/native/native_object.h"
#include "engine/scene/application.h"
#include "platform/app/zor_app_controller.h"
#include "platform/bridge/android_invoker.h"

namespace tessaly::platform {

namespace {

class DispatcherAndroid final : public IDispatcher {
 public:
  std::string GetModuleVersion() override { return AndroidInvoker::GetModuleVersion(AndroidModule::EnginePlugin); }

  void Initialize(MessageHandler callback) override {
    const auto proxy = std::make_shared<engine::NativeObject>("com.zorvane.engine.NativeMessageHandler");
    // Defined before the proxy is handed over, so that a message that arrives at once finds its
    // handler.
    proxy->Define("onMessage", std::move(callback));
    AndroidInvoker::CallStatic(AndroidModule::WrapperAndroid, "SetEngineMessageHandler", ZorAppController::Tag,
                               LogSettingsText(core::ZLog::IsLog(ZorAppController::Tag)), proxy);
  }
};

}  // namespace

struct ZorDispatcher::State {
  // Recursive because listeners run while it is held, and one that registers or unregisters locks
  // it again on the same thread. A plain mutex would not allow that.
  std::recursive_mutex lock;
  std::vector<Entry> listeners;
  std::unique_ptr<IDispatcher> dispatcher;
  std::string moduleVersion;
};

ZorDispatcher::State& ZorDispatcher::Shared() {
  return engine::System<State>();
}

void ZorDispatcher::Initialize() {
  State& state = Shared();
  const std::scoped_lock lock(state.lock);
  // The dispatcher doubles as the mark that this has been done. It is set before the plug-in is
  // called, so a nested call on the same thread returns here, while other threads wait for the
  // lock.
  if (state.dispatcher) return;
  state.dispatcher = std::make_unique<DispatcherAndroid>();
  state.moduleVersion = state.dispatcher->GetModuleVersion();
  state.dispatcher->Initialize(&OnMessage);
}

std::string ZorDispatcher::ModuleVersion() {
  Initialize();
  // Read without the lock: Initialize has just passed through it, and the text is written only
  // there, once.
  return Shared().moduleVersion;
}

void ZorDispatcher::Add(Entry entry, const Match& isSame) {
  Initialize();
  State& state = Shared();
  const std::scoped_lock lock(state.lock);
  // An emptied entry matches no pair, so a listener that was removed and is added again goes to
  // the end: A, B becomes empty, B, A.
  if (std::ranges::none_of(state.listeners, isSame)) state.listeners.push_back(std::move(entry));
}

// Emptying the first match is enough, because Add never stores a pair twice. An unknown pair
// changes nothing.
void ZorDispatcher::Remove(const Match& isSame) {
  Initialize();
  State& state = Shared();
  const std::scoped_lock lock(state.lock);
  // Emptied in place: erasing it during a delivery would make that skip the next listener.
  if (const auto found = std::ranges::find_if(state.listeners, isSame); found != state.listeners.end()) *found = {};
}

void ZorDispatcher::OnMessage(const std::string& message, const std::string& data) {
  State& state = Shared();
  // Held for the whole delivery, so another thread that wants to register waits until the last
  // listener has returned.
  const std::scoped_lock lock(state.lock);
  // By index and on a copy of each listener, because one may register another.
  for (std::size_t index = 0; index < state.listeners.size(); ++index) {
    base::Invoke(state.listeners[index].call, message, data);
  }
}

}  // namespace tessaly::platform
