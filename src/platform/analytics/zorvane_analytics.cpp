/*
 * Builds events as JSON text in pooled builders and hands them to the platform. `Create` borrows a
 * builder and resets it, the adding methods append to its buffer, and `Send` closes the text,
 * passes it on and gives the builder back, so a reference must not be used after `Send`. Failure
 * reports take the same path as ordinary events, and a bad key or event id met on the way produces
 * such a report from a second builder while the first is still on loan.
 */
#include "platform/analytics/zorvane_analytics.h"

#include <memory>

#include "base/format.h"
#include "platform/analytics/analytics_android.h"
#include "platform/analytics/events_pool.h"
#include "platform/bridge/zor_dispatcher.h"

namespace tessaly::platform {

namespace {

constexpr std::string_view kHandledExceptionEvent = "game_handled_exception";

// Built on first use, which the language makes safe when several threads arrive together; the pool
// below works the same way.
IAnalytics& Implementation() {
  static AnalyticsAndroid implementation;
  return implementation;
}

EventsPool& Pool() {
  static EventsPool pool;
  return pool;
}

/// A text is valid unless it is absent or empty. An invalid one is reported, with whoever passed it.
bool IsParamValueValid(OptionalText value, std::string_view paramName, std::string_view clientCaller,
                       std::string_view wrapperCaller) {
  if (value && !value->empty()) return true;
  // An absent event id sent by "SendStart" reads "event_id is null, caller: SendStart/SendEvent";
  // without a client caller the part before the slash, and the slash, are left out.
  std::string message = base::Format("{0} is {1}, caller: ", paramName, value ? "empty" : "null");
  if (!clientCaller.empty()) message.append(clientCaller) += '/';
  message += wrapperCaller;
  // This cannot go round in circles: the report's own event id and keys are non-empty constants,
  // so they pass the check above.
  ZorvaneAnalytics::WrappersException("analytic", HandledExceptionReason::invalid_value, {}, message);
  return false;
}

void AppendKey(std::string& json, std::string_view key, bool& isFirst) {
  // The first key clears the flag and gets no comma, later ones do: "a":1 and then ,"b":2.
  if (!std::exchange(isFirst, false)) json += ',';
  AppendQuoted(json, key);
  json += ':';
}

// Returns a builder still on loan; the caller must finish with `Send`, or it never goes back to
// the pool.
ZorvaneAnalytics& BeginReport(std::string_view module, std::string_view source, const ReasonText& reason) {
  return ZorvaneAnalytics::Create(kHandledExceptionEvent)
      .AddParam("module", module)
      .AddParam("source", source)
      .AddParam("reason", reason.text);
}

}  // namespace

ZorvaneAnalytics& ZorvaneAnalytics::Create(OptionalText eventId) {
  return Pool().GetFromPool(eventId);
}

// Runs on each loan, because the builder still holds the text and id of its last event. Clearing
// comes before `BeginEvent`, which appends.
void ZorvaneAnalytics::Reset(OptionalText eventId) {
  _builder.clear();
  // Copies the text, so the caller's view need not live until `Send`.
  _eventId = eventId;
  _isFirst = true;
  Implementation().BeginEvent(_builder);
}

bool ZorvaneAnalytics::BeginParam(OptionalText key, std::string_view operation) {
  if (!IsParamValueValid(key, "key", {}, operation)) return false;
  AppendKey(_builder, *key, _isFirst);
  return true;
}

ZorvaneAnalytics& ZorvaneAnalytics::AddParam(OptionalText key, const AnalyticsValue& value) {
  // With a bad key neither key nor value is written, and the text stays well formed for the next
  // parameter.
  if (BeginParam(key, "AddParam")) value.AppendJson(_builder);
  return *this;
}

ZorvaneAnalytics& ZorvaneAnalytics::AddParamIfNotNull(OptionalText key, OptionalText value) {
  return AddOptionalParam(key, value.has_value(), value);
}

ZorvaneAnalytics& ZorvaneAnalytics::AddParamWithValidation(OptionalText key, OptionalText value) {
  // An absent value is written as an empty text here, unlike in `AddParamIfNotNull`, which leaves
  // the parameter out.
  return AddParam(key, RemoveInvalidJsonFieldSymbols(value.value_or("")));
}

ZorvaneAnalytics& ZorvaneAnalytics::AddJson(OptionalText key, std::string_view json) {
  // The text is neither checked nor escaped, so it has to be valid JSON already, or the whole
  // event is not.
  if (BeginParam(key, "AddJson")) _builder += json.empty() ? "{}" : json;
  return *this;
}

void ZorvaneAnalytics::Send(bool withConsentParams, std::string_view callerName) {
  const auto giveBack = [](ZorvaneAnalytics* builder) { Pool().ReturnToPool(*builder); };
  // Frees no memory: the deleter puts the builder back in the pool on every way out, also when the
  // event id is bad. That has to come after the platform has read `_builder`, since another thread
  // may borrow and reset it as soon as it is back.
  const std::unique_ptr<ZorvaneAnalytics, decltype(giveBack)> loan(this);
  Implementation().CompleteBuilder(_builder);
  if (IsParamValueValid(_eventId, "event_id", callerName, "SendEvent")) {
    Implementation().SendEvent(*_eventId, _builder, withConsentParams);
  }
}

void ZorvaneAnalytics::SendEvent(OptionalText eventId, const AnalyticsParams& args, std::string_view callerName) {
  ZorvaneAnalytics& event = Create(eventId);
  for (const auto& [key, value] : args) {
    AppendKey(event._builder, key, event._isFirst);
    value.AppendJson(event._builder);
  }
  event.Send(false, callerName);
}

void ZorvaneAnalytics::SetCommonParam(std::string_view key, std::string_view value) {
  Implementation().SetCommonParam(key, value);
}

void ZorvaneAnalytics::RemoveCommonParam(std::string_view key) {
  Implementation().RemoveCommonParam(key);
}

void ZorvaneAnalytics::LogToFirebase(std::string_view log) {
  Implementation().LogToFirebase(log);
}

void ZorvaneAnalytics::SetFirebaseCustomValue(std::string_view key, std::string_view value) {
  Implementation().SetFirebaseCustomValue(key, value);
}

void ZorvaneAnalytics::HandledException(std::string_view module, std::string_view source, const ReasonText& reason,
                                        OptionalText version, OptionalText obj, OptionalText message) {
  BeginReport(module, source, reason)
      .AddParamIfNotNull("object", obj)
      .AddParamIfNotNull("message", message)
      .AddParamIfNotNull("version", version)
      .Send(false, "HandledException");
}

void ZorvaneAnalytics::GameHandledException(std::string_view source, const ReasonText& reason, OptionalText obj,
                                            OptionalText message) {
  // The empty version makes `AddParamIfNotNull` leave that parameter out.
  HandledException("game", source, reason, {}, obj, message);
}

void ZorvaneAnalytics::WrappersException(std::string_view source, const ReasonText& reason, OptionalText obj,
                                         OptionalText message) {
  HandledException("wrapper", source, reason, ZorDispatcher::WrapperVersion, obj, message);
}

std::string ZorvaneAnalytics::RemoveInvalidJsonFieldSymbols(std::string_view text) {
  constexpr std::string_view kInvalid = "\b\t\n\r\"\\";
  // The characters are dropped and not replaced, so a"b\c becomes abc.
  std::string kept(text);
  std::erase_if(kept, [&](char character) { return kInvalid.find(character) != std::string_view::npos; });
  return kept;
}

void AnalyticsEvents::SendCustomHandledException(std::string_view module, std::string_view source,
                                                 const ReasonText& reason, OptionalText obj, OptionalText message,
                                                 OptionalText version) {
  ZorvaneAnalytics& report = BeginReport(module, source, reason).AddParamIfNotNull("version", version);
  // The test is needed because `AddParamWithValidation` would write an absent object as an empty
  // text; the same holds for the message.
  if (obj) report.AddParamWithValidation("object", obj);
  if (message) report.AddParamWithValidation("message", message);
  report.Send(false, "SendCustomHandledException");
}

}  // namespace tessaly::platform
