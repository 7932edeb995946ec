/*
 * Separates how an event's text is framed and delivered from the code that fills it. A caller lets
 * `BeginEvent` open the text, appends its key and value pairs with the commas between them, lets
 * `CompleteBuilder` close it and hands the result to `SendEvent`. The Android side frames the text
 * as a JSON object and holds no state.
 */
#pragma once

#include <string>
#include <string_view>

namespace tessaly::platform {

/// The platform's side of analytics.
class IAnalytics {
 public:
  virtual ~IAnalytics() = default;

  virtual void SetCommonParam(std::string_view key, std::string_view value) = 0;
  virtual void RemoveCommonParam(std::string_view key) = 0;
  /// What goes before the first parameter of an event, and after the last.
  virtual void BeginEvent(std::string& builder) = 0;
  virtual void CompleteBuilder(std::string& builder) = 0;
  virtual void SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) = 0;
  virtual void LogToFirebase(std::string_view log) = 0;
  virtual void SetFirebaseCustomValue(std::string_view key, std::string_view value) = 0;
};

class AnalyticsAndroid final : public IAnalytics {
 public:
  void SetCommonParam(std::string_view key, std::string_view value) override;
  void RemoveCommonParam(std::string_view key) override;
  // Appends and leaves commas to the caller, so an event without parameters comes out as {}.
  void BeginEvent(std::string& builder) override { builder += '{'; }
  void CompleteBuilder(std::string& builder) override { builder += '}'; }
  void SendEvent(std::string_view eventId, std::string_view json, bool withConsentParams) override;
  void LogToFirebase(std::string_view log) override;
  void SetFirebaseCustomValue(std::string_view key, std::string_view value) override;
};

}  // namespace tessaly::platform
