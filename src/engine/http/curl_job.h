/*
 * Ties a libcurl handle to the transfer it serves; whoever drives the handle calls `End` once
 * libcurl is done with it.
 */
#pragma once

#include <curl/curl.h>

#include <memory>

#include "engine/http/http_transfer.h"

namespace tessaly::engine {

/// One transfer as a libcurl handle, which reports to the transfer as the reply arrives.
class CurlJob {
 public:
  explicit CurlJob(std::shared_ptr<HttpTransfer> transfer);
  // libcurl holds `this` for its callbacks, so a job must stay at one address. Deleting the copies
  // also rules out moves.
  CurlJob(const CurlJob&) = delete;
  CurlJob& operator=(const CurlJob&) = delete;
  ~CurlJob();

  CURL* Handle() const { return _handle; }
  bool HasEnded() const { return _transfer->HasEnded(); }
  void End(CURLcode result);

 private:
  static std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* job);
  static int OnProgress(void* job, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded);

  void SetMethodAndHeaders(const HttpCall& call);
  void BeginReplyOnce();

  // Also keeps alive the request body, which libcurl reads in place.
  std::shared_ptr<HttpTransfer> _transfer;
  CURL* _handle = curl_easy_init();
  curl_slist* _headers = nullptr;
  bool _hasBegunReply = false;
};

}  // namespace tessaly::engine
