/*
 * Connects the Android plug-in's remote configuration and test assignment to their consumers. Each
 * updater registers for dispatcher messages, calls the plug-in's init method with the consumer's
 * tag, and then passes the text of the one message it recognises to OnDataReceived.
 */
#include "platform/config/data_updaters.h"

#include "core/json/json_provider.h"
#include "platform/bridge/android_invoker.h"
#include "platform/bridge/zor_dispatcher.h"
#include "platform/config/config_controller.h"
#include "platform/config/zor_ab_controller.h"

namespace tessaly::platform {

namespace {

class ConfigDataUpdaterAndroid final : public DataUpdater {
  void OnInitialize() override {
    // Registered before the plug-in is started, so that a message sent during the init call
    // already has a listener.
    ZorDispatcher::RegisterListener(this, &ConfigDataUpdaterAndroid::OnMessage);
    AndroidInvoker::CallStatic(AndroidModule::Config, "ConfigInit", IConfigController::Tag);
  }

  void OnMessage(const std::string& message, const std::string& data) {
    if (message != "ZConfigReceived") return;
    // The configuration comes as a JSON text inside the JSON of the message.
    const base::Value envelope = core::EngineJsonProvider::ReadObject(data);
    const base::Value* config = envelope.Find("config");
    // A missing or non-text "config" is passed on as an empty string instead of being dropped, so
    // ZorConfig can report no_data and still finish initialising.
    OnDataReceived(config && config->IsText() ? config->AsText() : std::string());
  }
};

class AnDataUpdaterAndroid final : public DataUpdater {
  void OnInitialize() override {
    ZorDispatcher::RegisterListener(this, &AnDataUpdaterAndroid::OnMessage);
    AndroidInvoker::CallStatic(AndroidModule::Ab, "AbTestInit", ZorAbController::Tag);
  }

  void OnMessage(const std::string& message, const std::string& data) {
    // Passed on unparsed: ZorAbController reads the JSON and reports text that it cannot read.
    if (message == "ZABTestUpdated") OnDataReceived(data);
  }
};

}  // namespace

std::shared_ptr<DataUpdater> ConfigDataUpdaterFactory::GetOriginalImplementation() {
  return std::make_shared<ConfigDataUpdaterAndroid>();
}

std::shared_ptr<DataUpdater> AbDataUpdaterFactory::GetImplementation() {
  return std::make_shared<AnDataUpdaterAndroid>();
}

}  // namespace tessaly::platform
