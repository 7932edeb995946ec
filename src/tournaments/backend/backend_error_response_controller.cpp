/*
 * Turns a failed exchange into the time of the next attempt and the error that the next request
 * reports. RegisterFail reads the error code from the reply's headers, then either the server's
 * own time or DefaultRetry's growing delays move the clock before retry runs. The failure count
 * lasts between calls and picks the delay.
 */
#include "tournaments/backend/backend_error_response_controller.h"

#include <random>

#include "base/numbers.h"
#include "base/unicode.h"
#include "net/server_time/server_clock.h"
#include "tournaments/backend/request_headers_builder.h"
#include "tournaments/backend/time_stamp_controller.h"
#include "tournaments/tournaments_analytics.h"
#include "tournaments/tournaments_constants.h"

namespace tessaly::tournaments {
namespace {

// Minutes before the next attempt, by the number of failures in a row.
constexpr int kDelayMinutes[][2] = {{3, 5}, {10, 15}, {300, 359}};

bool IsKept(char letter) {
  return (letter >= 'A' && letter <= 'Z') || (letter >= 'a' && letter <= 'z') || (letter >= '0' && letter <= '9') ||
         letter == ' ';
}

}  // namespace

void BackendErrorResponseController::RegisterFail(base::ByteView body, const net::HeaderMap* headers,
                                                  const std::function<void()>& retry) {
  std::string codeText;
  const bool hasCode =
      RequestHeadersBuilder::RetrieveStringHeader(headers, Constants::ErrorResponseHeaderKey, codeText);
  const std::optional<int> code = hasCode ? base::ParseInt(codeText) : std::nullopt;
  // Without a readable code the last error, the count and the next update stay as they were; only
  // retry runs.
  if (!code) {
    if (retry) retry();
    return;
  }
  LastErrorCode = *code;
  KeepMessage(body);

  if (*code == 0 || *code == 502 || *code == 504) return DefaultRetry(retry);
  const auto nextUpdate = net::ReadUnixSecondsHeader(headers, {Constants::NextUpdateTimeHeader});
  if (!nextUpdate) {
    // Starting at two skips the short delays: if MaxRetryCount allows a third try, DefaultRetry
    // draws from the last row, 300 to 359 minutes.
    _retries = 2;
    return DefaultRetry(retry);
  }
  if (*code >= 400 && *code <= 599) {
    _retries = 0;
    _clock.UpdateNextUpdateTimeStamp(*nextUpdate);
    if (retry) retry();
  }
}

void BackendErrorResponseController::RegisterSuccess() {
  _retries = 0;
  LastErrorCode = -1;
}

void BackendErrorResponseController::DefaultRetry(const std::function<void()>& retry) {
  // At the limit neither the clock moves nor retry runs. The limit must not exceed the rows of
  // kDelayMinutes, since the count indexes them.
  if (_retries >= Constants::MaxRetryCount) return;
  ++_retries;
  const auto [low, high] = kDelayMinutes[_retries - 1];
  std::mt19937 random(std::random_device{}());
  const int minutes = std::uniform_int_distribution<int>(low, high)(random);
  // A first failure that draws 4 minutes sets the next update 240 seconds after the server's time
  // now.
  _clock.UpdateNextUpdateTimeStamp(_clock.ServerTimeStamp() + minutes * 60);
  if (retry) retry();
}

void BackendErrorResponseController::KeepMessage(base::ByteView body) {
  // A failure without a body keeps the message of the one before.
  if (body.empty()) return;
  std::string text(reinterpret_cast<const char*>(body.data()), body.size());
  if (!base::IsValidUtf8(text)) {
    TournamentsAnalytics::OnError("string_serializer", "reason: the reply's text is not UTF-8");
    text.clear();
  }
  if (text.empty()) {
    LastErrorMessage = text;
    return;
  }
  // The first 256 characters, then only what the header may carry without a comma of its own.
  std::string cut;
  // "Error: 42, retry" becomes "Error 42 retry"; each byte of a non-ASCII character is dropped
  // too.
  for (const char letter : base::CutToCharacters(text, Constants::MaxErrorMessageLength)) {
    if (IsKept(letter)) cut += letter;
  }
  LastErrorMessage = cut;
}

}  // namespace tessaly::tournaments
