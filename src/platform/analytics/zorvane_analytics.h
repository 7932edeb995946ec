#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/analytics_value.h"
#include "platform/analytics/handled_exception_reason.h"

namespace tessaly::platform {

/// Builds an analytics event and sends it; also the one way to report a failure that the game survived. Usable from any
/// thread. An empty key or event id is itself reported, and costs that parameter or that event.
///
///     ZorvaneAnalytics::Create("level_start").AddParam("level", 3).AddParam("mode", mode).Send(false, "SendStart");
///     ZorvaneAnalytics::GameHandledException("WordsList", HandledExceptionReason::no_file, path);
class ZorvaneAnalytics {
 public:
  static constexpr std::string_view Tag = "[analytics]";
  static constexpr std::size_t DefaultBuilderCapacity = 1024;

  ZorvaneAnalytics(const ZorvaneAnalytics&) = delete;
  ZorvaneAnalytics& operator=(const ZorvaneAnalytics&) = delete;

  /// Lends a builder from a pool, until its `Send`.
  static ZorvaneAnalytics& Create(OptionalText eventId);
  template <base::NamedEnum E>
  static ZorvaneAnalytics& Create(E eventId) {
    return Create(base::EnumName(eventId));
  }

  /// Parameters are written in the order added, a repeated key again.
  ZorvaneAnalytics& AddParam(OptionalText key, const AnalyticsValue& value);
  ZorvaneAnalytics& AddOptionalParam(OptionalText key, bool isNeedToAdd, const AnalyticsValue& value) {
    return isNeedToAdd ? AddParam(key, value) : *this;
  }
  template <class T, std::predicate<const T&> Predicate>
  ZorvaneAnalytics& AddOptionalParam(OptionalText key, Predicate predicate, const T& value) {
    return predicate(value) ? AddParam(key, value) : *this;
  }
  ZorvaneAnalytics& AddParamIfNotNull(OptionalText key, OptionalText value);
  /// Cleans `value` with `RemoveInvalidJsonFieldSymbols` first.
  ZorvaneAnalytics& AddParamWithValidation(OptionalText key, OptionalText value);
  /// Writes `json` as it is; an empty one as {}.
  ZorvaneAnalytics& AddJson(OptionalText key, std::string_view json);

  /// Ends the loan of the builder. With `withConsentParams` the consent plug-in sends the event with its own parameters
  /// in place of these. `callerName` only serves the report of a bad event id.
  void Send(bool withConsentParams = false, std::string_view callerName = {});

  static void SendEvent(OptionalText eventId, const AnalyticsParams& args, std::string_view callerName = {});

  /// A parameter that the plug-in adds to every event.
  static void SetCommonParam(std::string_view key, std::string_view value);
  static void RemoveCommonParam(std::string_view key);
  /// A line and a value that go along with crash reports.
  static void LogToFirebase(std::string_view log);
  static void SetFirebaseCustomValue(std::string_view key, std::string_view value);

  /// Sends "game_handled_exception" with module, source, reason and, of object, message and version, those given.
  static void HandledException(std::string_view module, std::string_view source, const ReasonText& reason,
                               OptionalText version = {}, OptionalText obj = {}, OptionalText message = {});
  /// From the module "game", without a version.
  static void GameHandledException(std::string_view source, const ReasonText& reason, OptionalText obj = {},
                                   OptionalText message = {});
  /// From the native services themselves.
  static void WrappersException(std::string_view source, const ReasonText& reason, OptionalText obj = {},
                                OptionalText message = {});

  /// Without backspaces, tabs, line breaks, double quotes and backslashes.
  static std::string RemoveInvalidJsonFieldSymbols(std::string_view text);

 private:
  friend class EventsPool;

  ZorvaneAnalytics() { _builder.reserve(DefaultBuilderCapacity); }
  void Reset(OptionalText eventId);
  /// Writes the key and its colon, or reports a bad key and answers false.
  bool BeginParam(OptionalText key, std::string_view operation);

  std::string _builder;
  std::optional<std::string> _eventId;
  bool _isFirst = true;
};

/// The second form of the report: the version comes before object and message, and those two are cleaned with
/// `RemoveInvalidJsonFieldSymbols`.
class AnalyticsEvents {
 public:
  static void SendCustomHandledException(std::string_view module, std::string_view source, const ReasonText& reason,
                                         OptionalText obj = {}, OptionalText message = {}, OptionalText version = {});
  static void SendGameHandledException(std::string_view source, GameHandledReason reason, OptionalText obj = {},
                                       OptionalText message = {}) {
    SendCustomHandledException("game", source, reason, obj, message);
  }
  static void SendModuleHandledException(std::string_view module, std::string_view source, GameHandledReason reason,
                                         OptionalText obj = {}, OptionalText message = {}, OptionalText version = {}) {
    SendCustomHandledException(module, source, reason, obj, message, version);
  }
  /// Sends nothing: the native services report through `ZorvaneAnalytics::WrappersException`.
  static void SendWrapperException(std::string_view /*source*/, GameHandledReason, OptionalText /*obj*/ = {},
                                   OptionalText /*message*/ = {}) {}
};

}  // namespace tessaly::platform
