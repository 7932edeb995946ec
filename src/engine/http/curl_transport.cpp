/*
 * Runs all web transfers on one thread around a libcurl multi handle. `Start` only queues a
 * transfer and wakes that thread; `Serve` then loops through admitting arrivals, moving data,
 * retiring what has ended and waiting. The mutex guards the queue alone, since the jobs belong to
 * the thread until the destructor has joined it.
 */
#include <map>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/http/curl_job.h"
#include "engine/http/http_transport.h"

namespace tessaly::engine {
namespace {

// An abort does not wake the thread, so while there are transfers it looks for ended ones this often.
constexpr int kBusyWaitMilliseconds = 100;
constexpr int kIdleWaitMilliseconds = 60'000;

class CurlTransport final : public HttpTransport {
 public:
  CurlTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
    _thread = std::thread(&CurlTransport::Serve, this);
  }

  ~CurlTransport() override {
    // The flag is set before the wake-up, so the thread sees it when its wait ends. The handles
    // are touched only after the join, and leave the multi handle before their jobs destroy them.
    _isStopping = true;
    curl_multi_wakeup(_multi);
    _thread.join();
    for (const auto& [handle, job] : _jobs) curl_multi_remove_handle(_multi, handle);
    _jobs.clear();
    curl_multi_cleanup(_multi);
  }

  void Start(std::shared_ptr<HttpTransfer> transfer) override {
    const std::lock_guard lock(_mutex);
    _arrivals.push_back(std::move(transfer));
    // A wake-up sent while the thread is not waiting ends its next wait at once, so no arrival is
    // missed.
    curl_multi_wakeup(_multi);
  }

 private:
  void Serve() {
    while (!_isStopping) {
      AdmitArrivals();
      int running = 0;
      curl_multi_perform(_multi, &running);
      RetireEnded();
      curl_multi_poll(_multi, nullptr, 0, _jobs.empty() ? kIdleWaitMilliseconds : kBusyWaitMilliseconds, nullptr);
    }
  }

  void AdmitArrivals() {
    std::unique_lock lock(_mutex);
    // Taken out under the lock but set up after it, so that `Start` never waits for libcurl.
    const auto arrivals = std::exchange(_arrivals, {});
    lock.unlock();
    for (const auto& transfer : arrivals) {
      if (transfer->HasEnded()) continue;
      auto job = std::make_unique<CurlJob>(transfer);
      CURL* handle = job->Handle();
      if (curl_multi_add_handle(_multi, handle) == CURLM_OK) {
        _jobs.emplace(handle, std::move(job));
      } else {
        // Also reached when libcurl gave no handle, as a null one is refused. The job was never
        // stored, so it ends here.
        job->End(CURLE_FAILED_INIT);
      }
    }
  }

  void RetireEnded() {
    int waiting = 0;
    // All messages are read before any handle is removed, because removal invalidates them. `End`
    // marks each transfer as ended, which lets the sweep below find it together with the aborted
    // ones.
    while (const CURLMsg* message = curl_multi_info_read(_multi, &waiting)) {
      if (message->msg == CURLMSG_DONE) _jobs.at(message->easy_handle)->End(message->data.result);
    }
    std::erase_if(_jobs, [this](const auto& entry) {
      if (!entry.second->HasEnded()) return false;
      curl_multi_remove_handle(_multi, entry.first);
      return true;
    });
  }

  CURLM* _multi = nullptr;
  std::mutex _mutex;
  std::vector<std::shared_ptr<HttpTransfer>> _arrivals;
  std::map<CURL*, std::unique_ptr<CurlJob>> _jobs;
  std::atomic<bool> _isStopping = false;
  std::thread _thread;
};

}  // namespace

std::shared_ptr<HttpTransport> MakeCurlTransport() {
  return std::make_shared<CurlTransport>();
}

}  // namespace tessaly::engine
