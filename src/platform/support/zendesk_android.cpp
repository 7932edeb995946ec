/*
 * Passes support desk calls to the Android Zendesk plug-in and turns two signals back into
 * callbacks: a ticket count message from `ZorDispatcher`, and the application regaining focus
 * after a support screen was opened. `Initialize` comes first, as it stores both callbacks and
 * connects both signals.
 */
#include "platform/support/zendesk_android.h"

#include "base/numbers.h"
#include "engine/scene/application.h"
#include "platform/bridge/android_invoker.h"
#include "platform/bridge/zor_dispatcher.h"
#include "platform/support/zor_zendesk.h"

namespace tessaly::platform {

void ZorZendeskAndroid::Initialize(UnreadMessagesDelegate onMessagesCountChanged, base::Action onZendeskClosed) {
  _onCountChanged = std::move(onMessagesCountChanged);
  _onZendeskClosed = std::move(onZendeskClosed);
  engine::Application::Current().FocusChanged.Subscribe(this, &ZorZendeskAndroid::OnFocusChanged);
  ZorDispatcher::RegisterListener(this, &ZorZendeskAndroid::OnMessage);
  // Comes last, so that the listener is in place before the plug-in is asked to start.
  AndroidInvoker::CallStatic(AndroidModule::Zendesk, "Initialize", ZorZendesk::Tag);
}

void ZorZendeskAndroid::RequestUnreadMessagesCount() {
  AndroidInvoker::CallStatic(AndroidModule::Zendesk, "CheckTickets", ZorZendesk::Tag);
}

void ZorZendeskAndroid::SendTicketWithoutUI(std::string_view json, int /*themeId*/, std::string_view description) {
  AndroidInvoker::CallStatic(AndroidModule::Zendesk, "SendTicketWithoutUI", ZorZendesk::Tag, json, description);
}

void ZorZendeskAndroid::OpenScreen(std::string_view method, std::string_view json) {
  _isZendeskOpened = true;
  AndroidInvoker::CallStatic(AndroidModule::Zendesk, method, ZorZendesk::Tag, json);
}

void ZorZendeskAndroid::OnFocusChanged(bool hasFocus) {
  // The exchange clears the flag, so one opening reports one closing, and a focus gain with no
  // support screen before it reports none.
  if (hasFocus && std::exchange(_isZendeskOpened, false)) base::Invoke(_onZendeskClosed);
}

void ZorZendeskAndroid::OnMessage(const std::string& message, const std::string& data) {
  if (message != "ZTicketsCountUpdated") return;
  // Text that is not a number goes on as -1, the unknown count.
  base::Invoke(_onCountChanged, base::ParseInt(data).value_or(kUnknownMessagesCount));
}

}  // namespace tessaly::platform
