/*
 * Opens support screens and sends tickets, each with a JSON object built from the fields gathered
 * in `_customKeys`. Those fields come from the application controller, the AB groups and the
 * device utilities as these become available, and from callers. `OnInitialize` creates the
 * platform side and the poll controller and ties them together; until then both pointers are null,
 * so calls that need them check `RequireInitialized` first. Opening a screen records the time, and
 * closing it starts a fresh poll for unread messages.
 */
#include "platform/support/zor_zendesk.h"

#include "base/strings.h"
#include "core/di/errors.h"
#include "core/logging/z_log.h"
#include "core/utils/z_time.h"
#include "platform/analytics/zorvane_analytics.h"
#include "platform/app/app_controller.h"
#include "platform/config/ab_controller.h"
#include "platform/config/config_controller.h"
#include "platform/support/request_messages_controller.h"
#include "platform/utils/device_utils.h"

namespace tessaly::platform {

namespace {

const core::ZLogAttribute kLogTag{ZorZendesk::Tag};

constexpr std::string_view kAbGroupsKey = "360009076018";

/// ISO 8601 with seven digits of the second, and the zone that the kind implies.
std::string RoundTripText(base::DateTime time) {
  const std::string text = time.ToString("yyyy-MM-dd'T'HH:mm:ss.fffffff");
  if (time.Kind() == base::DateTimeKind::Utc) return text + 'Z';
  if (time.Kind() == base::DateTimeKind::Unspecified) return text;
  // Local time minus UTC is the zone's offset: three hours ahead gives "+03:00", five hours behind
  // gives "-05:00". The sign is written separately because the `DateTime` that formats the hours
  // is built from the magnitude alone.
  const std::int64_t offset = (time - time.ToUniversalTime()).Ticks();
  return text + (offset < 0 ? '-' : '+') + base::DateTime(std::abs(offset)).ToString("HH:mm");
}

}  // namespace

ZorZendesk::ZorZendesk(WrapperKey) {
  DependsOn<IZorAppController>();
}

void ZorZendesk::OnInitialize() {
  using Controller = ZendeskRequestMessagesController;
  _implementation = std::make_shared<ZorZendeskAndroid>();
  // An answer travels from the platform side to the controller's `RequestCallback`, and from there
  // through this callback to `UpdateMessagesCount`.
  _zendeskRequestMessagesController = std::make_shared<Controller>(
      _implementation, base::Guard(this, [this](int count) { UpdateMessagesCount.Raise(count); }));
  Controller* controller = _zendeskRequestMessagesController.get();
  _implementation->Initialize(base::Guard(controller, &Controller::RequestCallback),
                              base::Guard(this, &ZorZendesk::OnZendeskClosed));
  SetInitialized();

  WrapperContext::AddCallback<IZorAbController>(this, &ZorZendesk::OnAbController);
  WrapperContext::AddCallback<IConfigController>(controller, &Controller::SetConfigController);
  WrapperContext::AddCallback<IZorUtils>(this,
                                         [this](std::shared_ptr<IZorUtils> utils) { _zorUtils = std::move(utils); });
  if (const auto app = WrapperContext::GetInstance<IZorAppController>()) {
    SetCustomParameter(InstallDate, RoundTripText(app->InstallDate()));
    SetCustomParameter(ZuidKey, app->Zuid());
  }
}

void ZorZendesk::RequireInitialized() const {
  if (!IsInitialized()) throw core::ZNotInitializedException(base::TypeName(typeid(*this)));
}

// The controller exists only from `OnInitialize` on; before that the count is 0 rather than an
// exception.
int ZorZendesk::MessagesCount() const {
  return _zendeskRequestMessagesController ? _zendeskRequestMessagesController->MessagesCount() : 0;
}

void ZorZendesk::RequestUnreadMessagesCount() {
  RequireInitialized();
  _zendeskRequestMessagesController->RequestUnreadMessagesCount();
}

void ZorZendesk::ShowUserTickets(int themeId) {
  // `BeginVisit` must run before `_implementation` is used: it throws while the service is not
  // initialised, when that pointer may still be null.
  const std::string payload = BeginVisit();
  _implementation->ShowUserTickets(payload, themeId);
}

void ZorZendesk::ShowHelpCenter(int themeId) {
  const std::string payload = BeginVisit();
  _implementation->ShowHelpCenter(payload, themeId);
}

void ZorZendesk::StartNewRequest(int themeId) {
  const std::string payload = BeginVisit();
  _implementation->StartNewRequest(payload, themeId);
}

// Opens no screen, so it skips `BeginVisit` and leaves the time of the last visit, and with it the
// polling period, as it was.
void ZorZendesk::SendTicketWithoutUI(int themeId, std::string_view description) {
  RequireInitialized();
  _implementation->SendTicketWithoutUI(BuildPayload(), themeId, description);
}

void ZorZendesk::SetCustomParameter(std::string_view key, std::string_view value) {
  // A key set again replaces its former value, so a ticket carries one value for each key.
  _customKeys[std::string(key)] = value;
}

void ZorZendesk::OnAbController(const std::shared_ptr<IZorAbController>& controller) {
  // Subscribes for later changes and then takes the groups already known, which raise no event of
  // their own here.
  controller->ActualGroupsUpdated.Subscribe(this, &ZorZendesk::SetAbGroups);
  SetAbGroups(controller->ActualGroups());
}

void ZorZendesk::SetAbGroups(const std::vector<std::string>& groups) {
  // Groups "a" and "b" are stored as "a,b"; an empty list stores an empty text.
  SetCustomParameter(kAbGroupsKey, base::Join(groups, ","));
}

void ZorZendesk::OnZendeskClosed() {
  // Without this, a poll made shortly before the visit would hold back the one below, and answers
  // just read would still count as unread.
  _zendeskRequestMessagesController->ForgetLastRequest();
  _zendeskRequestMessagesController->RequestUnreadMessagesCount();
  ZendeskClosed.Raise();
}

std::string ZorZendesk::BeginVisit() {
  RequireInitialized();
  // Recorded before the screen opens; the controller polls only for some days after this time.
  _zendeskRequestMessagesController->SetLastZendeskOpened(core::ZTime::UtcNow());
  return BuildPayload();
}

std::string ZorZendesk::BuildPayload() {
  // Read anew for each payload, since free space changes. Until the utilities have arrived, this
  // step adds no field.
  if (_zorUtils) SetCustomParameter(FreeStorageBytes, std::to_string(_zorUtils->GetAvailableDiskMemoryBytes()));
  const auto member = [](const std::pair<std::string, std::string>& field) {
    std::string json;
    AppendQuoted(json, field.first);
    json += ':';
    AppendQuoted(json, ZorvaneAnalytics::RemoveInvalidJsonFieldSymbols(field.second));
    return json;
  };
  // Fields a=1 and b=2 give {"a":"1","b":"2"}; with no fields the result is {}.
  return '{' + base::Join(_customKeys, ",", member) + '}';
}

}  // namespace tessaly::platform
