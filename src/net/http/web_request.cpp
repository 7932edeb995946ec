/*
 * Reads a request through a weak reference that is locked for each call, so this view never keeps
 * a transfer alive; once the request is gone, progress reads as 0.
 */
#include "net/http/web_request.h"

#include "engine/http/http_request.h"

namespace tessaly::net {

float WebRequest::DownloadProgress() const {
  const auto request = _request.lock();
  return request ? request->DownloadProgress() : 0;
}

float WebRequest::UploadProgress() const {
  const auto request = _request.lock();
  return request ? request->UploadProgress() : 0;
}

std::optional<std::string> WebRequest::Url() const {
  const auto request = _request.lock();
  return request ? std::optional(request->Call().url) : std::nullopt;
}

std::string WebRequestResponse::GetText() const {
  return Bytes ? std::string(base::AsText(*Bytes)) : "";
}

std::string WebRequestResponse::GetHeader(std::string_view key) const {
  if (!Headers) return "";
  // Case matters: "content-type" does not find "Content-Type".
  const auto found = Headers->find(key);
  return found == Headers->end() ? "" : found->second;
}

}  // namespace tessaly::net
