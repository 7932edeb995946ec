/*
 * Renders each kind of failure as one line of text that starts with its numeric code.
 */
#include "core/utils/fallback_data.h"

#include "base/format.h"

namespace tessaly::core {

namespace {

std::string MessageText(int code, const std::string& message) {
  // Doubled braces print as single ones: code 10004 with the message Full gives {"Code":
  // 10004,"Message":"Full"}.
  return base::Format(R"({{"Code": {0},"Message":"{1}"}})", code, message);
}

}  // namespace

std::string StorageFallbackData::ToString() const {
  return base::Format(R"({{"Code": {0},"Available":{1},"Required":{2}}})", Code(), AvailableSpace,
                      RequiredStorageSpace);
}

std::string NetworkFallbackData::ToString() const {
  return base::Format(R"({{"Code": {0}}})", Code());
}

std::string ExceptionFallbackData::Message() const {
  // Rethrowing requires a non-null pointer, so the empty case must leave first.
  if (!Exception) return {};
  try {
    // An exception_ptr gives no direct access to its exception; throwing and catching it here is
    // how the text is reached.
    std::rethrow_exception(Exception);
  } catch (const std::exception& error) {
    return error.what();
  }
}

std::string ExceptionFallbackData::ToString() const {
  return MessageText(Code(), Message());
}

std::string MessageFallbackData::ToString() const {
  return MessageText(Code(), Message);
}

std::string ServerFallbackData::ToString() const {
  return base::Format(R"({{"Code": {0},"Message":"{1}","ServerCode":{2},"Url":"{3}"}})", Code(), Message, ServerCode,
                      Url);
}

}  // namespace tessaly::core
