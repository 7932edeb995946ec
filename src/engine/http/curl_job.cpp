/*
 * Turns one `HttpCall` into a configured libcurl handle and feeds what comes back into its
 * `HttpTransfer`. The constructor does all the setup; from then on libcurl calls `OnBody` and
 * `OnProgress`, and the owner of the job calls `End` with the result. `BeginReplyOnce` runs before
 * the first body bytes and again at a normal end, so status and headers come ahead of the body and
 * arrive even when there is none.
 */
#include "engine/http/curl_job.h"

#include <cmath>
#include <cstdlib>

#include "base/numbers.h"

namespace tessaly::engine {
namespace {

constexpr long kMaxRedirects = 16;

/// The user's own exceptions, and always this machine: a proxy could not reach a server on its loopback address.
std::string HostsWithoutProxy() {
  const char* own = std::getenv("no_proxy");
  // A `no_proxy` that is set but empty still counts, and `NO_PROXY` is then not read.
  if (!own) own = std::getenv("NO_PROXY");
  const std::string hosts = own ? own : "";
  // libcurl takes "*" for all hosts only when it is the whole list, so it must stay alone.
  return hosts == "*" ? hosts : "localhost,127.0.0.1,127.0.0.0/8,::1," + hosts;
}

}  // namespace

CurlJob::CurlJob(std::shared_ptr<HttpTransfer> transfer) : _transfer(std::move(transfer)) {
  const HttpCall& call = _transfer->Call();
  // Rounded up, because 0 means no limit to libcurl: 0.0004 s becomes 1 ms, not 0. A negative
  // time-out becomes 0.
  const long timeout = std::max(0, base::SaturatingCast<int>(std::ceil(call.timeoutSeconds * 1000)));
  curl_easy_setopt(_handle, CURLOPT_URL, call.url.c_str());
  curl_easy_setopt(_handle, CURLOPT_PROTOCOLS_STR, "http,https");
  // Holds for redirects too, so a server cannot send the transfer on to another scheme such as
  // file.
  curl_easy_setopt(_handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(_handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(_handle, CURLOPT_MAXREDIRS, kMaxRedirects);
  // Setting this makes libcurl ignore the environment's own list, so that list has to be merged
  // in. The temporary may go at once, since libcurl copies the string.
  curl_easy_setopt(_handle, CURLOPT_NOPROXY, HostsWithoutProxy().c_str());
  curl_easy_setopt(_handle, CURLOPT_NOSIGNAL, 1L);
  // Without this, dropping a transfer waits for its name lookup, and so would every other transfer and the quit.
  curl_easy_setopt(_handle, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(_handle, CURLOPT_TIMEOUT_MS, timeout);
  curl_easy_setopt(_handle, CURLOPT_WRITEFUNCTION, &OnBody);
  curl_easy_setopt(_handle, CURLOPT_WRITEDATA, this);
  curl_easy_setopt(_handle, CURLOPT_XFERINFOFUNCTION, &OnProgress);
  curl_easy_setopt(_handle, CURLOPT_XFERINFODATA, this);
  curl_easy_setopt(_handle, CURLOPT_NOPROGRESS, 0L);
  SetMethodAndHeaders(call);
}

CurlJob::~CurlJob() {
  // The handle goes first, as it refers to the header list without a copy.
  curl_easy_cleanup(_handle);
  curl_slist_free_all(_headers);
}

void CurlJob::SetMethodAndHeaders(const HttpCall& call) {
  const auto addLine = [this](const std::string& line) { _headers = curl_slist_append(_headers, line.c_str()); };
  // To libcurl "Name;" is an empty header, and "Name:" leaves out one that it would add itself.
  for (const auto& [name, value] : call.headers) addLine(value.empty() ? name + ";" : name + ": " + value);

  if (call.method == HttpMethod::Post || call.method == HttpMethod::Put) {
    // The size is given because a body may hold zero bytes, where libcurl would otherwise stop
    // counting.
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(call.body.size()));
    // libcurl reads the body in place, so it must outlive the handle's use; the shared transfer
    // sees to that. The "" stands in for a null pointer, which would make libcurl ask a read
    // callback for the data.
    curl_easy_setopt(_handle, CURLOPT_POSTFIELDS, call.body.empty() ? "" : base::AsText(call.body).data());
    if (!call.headers.Find("Content-Type")) addLine("Content-Type: application/octet-stream");
    // Stops libcurl from announcing a large body with "Expect: 100-continue" and waiting for the
    // answer.
    addLine("Expect:");
  }
  if (call.method == HttpMethod::Head) curl_easy_setopt(_handle, CURLOPT_NOBODY, 1L);
  if (call.method == HttpMethod::Put || call.method == HttpMethod::Delete) {
    curl_easy_setopt(_handle, CURLOPT_CUSTOMREQUEST, std::string(HttpMethodName(call.method)).c_str());
    // After a 301, 302 or 303 libcurl would keep the custom verb but drop the body of a PUT. A
    // POST does not get this option and goes on as a GET.
    curl_easy_setopt(_handle, CURLOPT_POSTREDIR, static_cast<long>(CURL_REDIR_POST_ALL));
  }
  curl_easy_setopt(_handle, CURLOPT_HTTPHEADER, _headers);
}

void CurlJob::End(CURLcode result) {
  // A status such as 404 is still `CURLE_OK` here; only a broken exchange fails.
  if (result != CURLE_OK) {
    return _transfer->Fail(result == CURLE_OPERATION_TIMEDOUT ? kHttpTimeoutError : curl_easy_strerror(result));
  }
  BeginReplyOnce();
  _transfer->Finish();
}

std::size_t CurlJob::OnBody(char* data, std::size_t size, std::size_t count, void* job) {
  auto& self = *static_cast<CurlJob*>(job);
  self.BeginReplyOnce();
  self._transfer->Receive(base::AsBytes({data, size * count}));
  // The transfer may have ended through an abort or a body over the limit; the error makes libcurl
  // stop. The `Fail` that follows from `End` is then ignored.
  return self.HasEnded() ? CURL_WRITEFUNC_ERROR : size * count;
}

int CurlJob::OnProgress(void* job, curl_off_t, curl_off_t, curl_off_t, curl_off_t uploaded) {
  static_cast<CurlJob*>(job)->_transfer->ReportUploaded(uploaded);
  return 0;
}

void CurlJob::BeginReplyOnce() {
  if (std::exchange(_hasBegunReply, true)) return;
  long status = 0;
  curl_easy_getinfo(_handle, CURLINFO_RESPONSE_CODE, &status);
  HttpHeaders headers;
  // Reads the headers of the last request in a redirect chain, not those of the redirects before
  // it.
  constexpr int kLastRequest = -1;
  curl_header* header = nullptr;
  while ((header = curl_easy_nextheader(_handle, CURLH_HEADER, kLastRequest, header))) {
    // `Append` throws on an invalid header, and an exception must not pass through libcurl's C
    // code, so such a header is left out.
    if (HttpHeaders::IsValid(header->name, header->value)) headers.Append(header->name, header->value);
  }
  _transfer->BeginReply(static_cast<int>(status), std::move(headers));
}

}  // namespace tessaly::engine
